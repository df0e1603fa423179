#pragma once

#include "cards/Card.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace chan {

// The moves of the round so far, newest last, each a line of words with its cards drawn small
// before them: a plate over the middle of the table that the player opens and closes (its menu
// button, the key PHIM, its own close button). It shows SO_DONG lines at a time and follows the
// newest while scrolled to the end; the arrows scroll it. Emptied at each new round.
class NhatKyVan {
public:
    static constexpr std::string_view TEN = "NhatKyVan";
    static constexpr std::string_view TIEU_DE = "Nhật ký ván";
    static constexpr std::string_view CHU_NUT = "Nhật ký";
    static constexpr std::string_view CHU_DONG = "Đóng";
    static constexpr std::string_view CHU_TRONG = "Chưa có nước đi nào";
    static constexpr std::string_view PHIM = "L";
    static constexpr int SO_DONG = 11;
    // A very long round still keeps its last lines.
    static constexpr std::size_t TOI_DA = 1000;
    // Over the table and the round-end panel (a round's end is what a player looks back on),
    // under the rules and the questions.
    static constexpr int DEPTH = 6500;
    static constexpr float RONG = 700.0f;
    static constexpr float CAO = 640.0f;
    static constexpr float CAO_DONG = 44.0f;

    // A card as its corner shows it: the atlas pictures of its rank and suit, and whether it
    // is red.
    struct Bai {
        std::string so;
        std::string chat;
        bool do_ = false;
        static Bai cua(const Card& card);
    };
    struct Dong {
        std::string chu;
        std::vector<Bai> bai; // in order
    };

    // Builds the plate under `cha`, hidden.
    explicit NhatKyVan(platform::Node& cha);
    ~NhatKyVan();
    NhatKyVan(const NhatKyVan&) = delete;
    NhatKyVan& operator=(const NhatKyVan&) = delete;

    void them(std::string chu, std::vector<Bai> bai = {});
    void xoa();
    const std::vector<Dong>& cacDong() const { return dong_; }

    void mo();
    void dong();
    // The menu button and the key: opens a closed log, closes an open one.
    void batTat();
    bool isShown() const { return goc && goc->isShown(); }

    void cuon(int soDong);
    // The first line shown, and one past the last.
    int dongDau() const { return dau_; }
    int dongCuoi() const;

    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Button> nen;
    platform::Ref<platform::Button> btDong;
    platform::Ref<platform::Button> btLen;
    platform::Ref<platform::Button> btXuong;

private:
    int dauToiDa() const;
    void veLai();

    std::vector<Dong> dong_;
    platform::Ref<platform::Node> khung_; // the lines shown, rebuilt when they change
    int dau_ = 0;
};

} // namespace chan
