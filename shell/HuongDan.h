#pragma once

#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chan {

// The rules of the game, for a player who has never played: the deck with the real card art,
// pairs and near-pairs, the deal and the turn, winning and the 4-11 rule, the pot, declaring,
// every winning combination with its points and an example, the advanced rules with each
// violation, and the keys. A plate over the screen, scrolled a line at a time (the arrow
// buttons, the arrow keys, the mouse wheel) or a page at a time (Page Up, Page Down); only the
// lines inside its window are shown, so nothing is drawn past it.
class HuongDan {
public:
    static constexpr std::string_view TEN = "HuongDan";
    static constexpr std::string_view TIEU_DE = "Hướng dẫn";
    static constexpr std::string_view CHU_DONG = "Đóng";
    // Over the table and its panels, under the question box and the toast.
    static constexpr int DEPTH = 7000;
    // The plate and the window of lines inside it, in logical units.
    static constexpr float RONG = 1240.0f;
    static constexpr float CAO = 700.0f;
    static constexpr float DINH_NOI_DUNG = 280.0f;
    static constexpr float DAY_NOI_DUNG = -325.0f;
    // Characters of text per line at the text size used.
    static constexpr std::size_t CHU_MOT_DONG = 92;

    // One line of the rules: a heading, a line of text, or a row of cards (a card written as
    // its suit letter V, N or S and rank, "CC" for Chi chi, "*" after a card drawn from the
    // stock) with a caption after it.
    struct Dong {
        enum class Kieu { TieuDe, Chu, Bai };
        Kieu kieu = Kieu::Chu;
        std::string chu;
        std::vector<std::string> bai;
        // A caption that must stand on the same page as the row of cards after it.
        bool giuVoiSau = false;
        float cao() const;
    };
    // The whole text, wrapped to CHU_MOT_DONG.
    static std::vector<Dong> noiDung();
    // Splits a paragraph at spaces into lines of at most `toiDa` letters (UTF-8 letters, not
    // bytes); a word longer than that stands on a line of its own.
    static std::vector<std::string> ngatDong(std::string_view doan, std::size_t toiDa);
    // The card written as above ("V5" is Vạn 5), as rank and suit; nothing when the text names no
    // card.
    static std::optional<std::pair<int, int>> quan(std::string_view bai);
    // The atlas picture of a card written as above ("V5": "5-vanj"); empty when the text names no
    // card.
    static std::string tenHinh(std::string_view bai);

    // Builds the plate under `cha`, hidden.
    explicit HuongDan(platform::Node& cha);
    ~HuongDan();
    HuongDan(const HuongDan&) = delete;
    HuongDan& operator=(const HuongDan&) = delete;

    void mo();
    void dong();
    bool isShown() const { return goc && goc->isShown(); }

    // Scrolls by that many lines (up when negative), within the text.
    void cuon(int soDong);
    void lenTrang();
    void xuongTrang();
    int dongDau() const { return dau_; }
    int dongCuoi() const { return cuoi_; } // one past the last line shown
    int soDong() const { return static_cast<int>(dong_.size()); }
    int dauToiDa() const { return dauToiDa_; }

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Button> nen;
    platform::Ref<platform::Button> btDong;
    platform::Ref<platform::Button> btLen;
    platform::Ref<platform::Button> btXuong;

private:
    void veLai();
    void veBai(platform::Node& cha, const Dong& dong, float y);

    std::vector<Dong> dong_;
    platform::Ref<platform::Node> khung_; // the lines shown, rebuilt at every scroll
    int dau_ = 0;
    int cuoi_ = 0;
    int dauToiDa_ = 0;
};

} // namespace chan
