#pragma once

#include "cards/Card.h"
#include "human/ChonCuocXuong.h"
#include "human/HaBai.h"
#include "platform/Adverts.h"
#include "platform/Anchor.h"
#include "platform/Button.h"
#include "platform/Leaderboard.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"
#include "table/KetThucVanPanel.h"
#include "van/KetQuaVan.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"
#include "views/DanhSachChanCa.h"
#include "views/DanhSachQuat.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace platform {
class Log;
}

namespace chan {

class ChoNgoi;
class PhongChoi;

// The round-end panel. A computer winner's hand is laid out at once with the result the table
// paid; the human winner sees his cards with the declaration panel, which hands his declaration
// to the table to be judged and paid, after which his hand is laid out with the result line.
// The same panel shows the stock after a round.
//
// Four areas, shown and hidden as a set: the card area (hand fan, taken rows, discards, stock),
// the combination buttons, the declaration panel and the laid-out hand. A tap anywhere closes
// the panel once no declaration is waiting.
//
// It binds to the subtree tao() builds; the table reaches it through KetThucVanPanel.
class KetThucVan final : public KetThucVanPanel {
public:
    static constexpr std::string_view TEN = "KetThucVan";
    // Drawn over the table and its cards.
    static constexpr int DEPTH = 5000;
    // Where the card area sits for a computer's win and for the human's.
    static constexpr platform::Vec2 VI_TRI_MAY{0.0f, -85.0f};
    static constexpr platform::Vec2 VI_TRI_NGUOI{0.0f, -130.0f};

    // Builds the panel's nodes under parent, hidden. log: the fan's developer lines.
    static platform::Node& tao(platform::Node& parent, platform::Log& log, int depth = DEPTH);

    // The left edges of the side areas for a screen of this size (offsets from the screen's
    // left and right edges); none at a ratio of 1.6 or less, where the layout stays.
    static std::optional<std::array<float, 2>> lechManHinh(int rong, int cao);

    // Throws std::invalid_argument naming a node that `goc` lacks. The card template is the
    // table's. The panel must go before the table: it clears the table's endGame when it goes.
    KetThucVan(PhongChoi& phongchoi, platform::Node& goc, platform::Leaderboard& bangXepHang,
               platform::Adverts& quangCao);
    ~KetThucVan() override;
    KetThucVan(const KetThucVan&) = delete;
    KetThucVan& operator=(const KetThucVan&) = delete;

    // The start-up step: places the side areas by the screen's width to height ratio, and widens
    // the plate to a wide screen.
    void batDau(int rong, int cao);

    // --- What the table calls -------------------------------------------------------------
    void hienKetThucVan(ChoNgoi& _choNgoi, const DsBai& _listU, const KetQuaVan* daTra) override;
    void HienNoc(const DsBai& _listBaiTrenTay) override;

    // --- What the declaration calls -------------------------------------------------------
    // Lays out the shown winner's hand with the result line.
    void hienKetQuaXuong(const std::string& strCuoc);
    // The same with the judged result: its text, the score change beside it and the winner's
    // name; khiXongVan then hears of it.
    void hienKetQuaXuong(const KetQuaVan& ketQua);

    // Called once a won round is settled and shown: at once for a computer's win, after the
    // declaration (or the marks that settle it) for the human's.
    std::function<void(const KetQuaVan& ketQua)> khiXongVan;

    // Shows the panel and fills the card area: hand, taken cards and discards (each when
    // given). isSx is not used.
    void Hien(const DsBai& _listBaiTrenTay, const DsBai* _listAn, const DsBai* _listBaidanh,
              bool isSx);
    // Hien with only the card area shown, when the round is over and the scores are shown, or
    // with isDebug; otherwise nothing.
    void HienDebug(const DsBai& _listBaiTrenTay, const DsBai* _listAn, const DsBai* _listBaidanh,
                   bool isSx);
    // The panel with all four areas hidden, then the banner as after a declaration.
    void hienBaiNguoichoiKhiHoa(const DsBai& _listBaiTrenTay, const DsBai* _listAn,
                                const DsBai* _listBaidanh, bool isSx);

    // A tap on the panel: closes it unless the declaration panel is shown.
    void onClick();
    // Closes the panel and empties its card area.
    void An();

    void themBaiTay(const DsBai& _listBai, bool isSx);
    void themBaiAn(const DsBai& _listBai);
    void themBaiDanh(const DsBai& _listBai);
    Bai& taoBai(Card& card, platform::Node& choChua);

    bool isShown() const { return goc && goc->isShown(); }

    // Settings: a bottom banner at each result (off in this release), and the stock and card
    // area shown at any time (a developer switch).
    bool hienBannerTrong = false;
    bool isDebug = false;

    PhongChoi& phongchoi;
    platform::Ref<platform::Node> goc;
    platform::Ref<platform::Button> nen; // the tap area and the panel's plate
    platform::Ref<DanhSachQuat> dsBaiTay;
    platform::Ref<DanhSachBai> dsDanh;
    platform::Ref<DanhSachChanCa> dsChanCa;
    platform::Ref<DanhSachBai> dsNoc;
    platform::Ref<platform::Node> listBai;
    platform::Ref<platform::Anchor> leftBai;
    platform::Ref<platform::Anchor> rightBai;
    // The winner shown; null when the panel is closed.
    ChoNgoi* choNgoi = nullptr;
    // The winning cards shown.
    DsBai listU;

private:
    // Before the parts below, which are made with them.
    platform::Adverts& quangCao_;
    Bai::Mau mau_;

public:
    HaBai haBai;
    ChonCuocXuong chonCuoc;

private:
    void hienVung(bool theBai, bool cuoc, bool ha);
    // Shows the lay-out of the win on show; false (logged) when none is.
    bool haBaiThang(const std::string& strCuoc);
    void hienBanner();
};

} // namespace chan
