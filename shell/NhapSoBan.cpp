/*
 * Shows a keypad panel on which the player types a deal number, then hands that number to a
 * callback. Key presses edit the typed digits, and each accepted change redraws the one label that
 * serves for the digits, the hint and the error. Confirming parses the digits: a valid number
 * closes the panel and runs the callback, an invalid one leaves it open with an error.
 */
#include "shell/NhapSoBan.h"

#include "platform/Sprite.h"
#include "shell/BoCucBan.h"
#include "shell/HopXacNhan.h"

#include <charconv>
#include <utility>

namespace chan {

namespace {

constexpr platform::Vec2 KICH_THUOC{520.0f, 560.0f};
constexpr platform::Vec2 NUT_SO{96.0f, 64.0f};
constexpr platform::Vec2 NUT{140.0f, 56.0f};
// Nine digits are at most 999,999,999, so typed input cannot overflow the 64-bit number.
constexpr std::size_t CHU_SO_TOI_DA = 9;

} // namespace

NhapSoBan::NhapSoBan(platform::Node& cha, std::function<void(std::uint64_t)> choi)
    : choi_(std::move(choi)) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    hop.addChild<platform::Button>("nenNhapSoBan").setSize(HopXacNhan::CHE);
    hop.findChild<platform::Button>("nenNhapSoBan")->setDepth(DEPTH);
    auto& tam = hop.addChild<platform::Sprite>("tam");
    tam.setSpriteName(BoCucBan::SPRITE_PANEL);
    tam.setSize(KICH_THUOC);
    tam.setDepth(DEPTH + 1);
    const float dinh = KICH_THUOC.y / 2.0f;
    BoCucBan::taoNhan(hop, "tieuDe", TIEU_DE, {0.0f, dinh - 40.0f}, 30, DEPTH + 2)
        .setColour(BoCucBan::VANG);
    lblSo = BoCucBan::taoNhan(hop, "lblSo", "", {0.0f, dinh - 95.0f}, 26, DEPTH + 2);
    // 1 2 3 / 4 5 6 / 7 8 9 / Xóa 0, as on a telephone.
    for (int so = 0; so <= 9; ++so) {
        // Cell index, three to a row: 5 gets cell 4, the middle of the second row, at (0, 36); 0
        // gets cell 10, the middle of the fourth row, at (0, -112), leaving cell 9 for the delete
        // button.
        const int o = so == 0 ? 10 : so - 1;
        const platform::Vec2 viTri{(static_cast<float>(o % 3) - 1.0f) * (NUT_SO.x + 12.0f),
                                   dinh - 170.0f - static_cast<float>(o / 3) * (NUT_SO.y + 10.0f)};
        const char chuSo = static_cast<char>('0' + so);
        auto& nut = BoCucBan::taoNut(hop, "btSo" + std::to_string(so), std::string(1, chuSo), viTri,
                                     NUT_SO, DEPTH + 2);
        nut.setKey(std::string(1, chuSo));
        nut.setOnClick([this, chuSo] { go(chuSo); });
        btSo[static_cast<std::size_t>(so)] = nut;
    }
    btXoa = BoCucBan::taoNut(hop, "btXoaSo", CHU_XOA,
                             {-(NUT_SO.x + 12.0f), dinh - 170.0f - 3.0f * (NUT_SO.y + 10.0f)},
                             NUT_SO, DEPTH + 2);
    btXoa->setKey("Backspace");
    btXoa->setOnClick([this] { xoa(); });
    btChoi =
        BoCucBan::taoNut(hop, "btChoiLaiVan", CHU_CHOI, {-90.0f, -dinh + 45.0f}, NUT, DEPTH + 2);
    btChoi->setKey("Return");
    btChoi->setOnClick([this] { onClickChoi(); });
    btDong =
        BoCucBan::taoNut(hop, "btDongNhapSo", CHU_DONG, {90.0f, -dinh + 45.0f}, NUT, DEPTH + 2);
    btDong->setOnClick([this] { dong(); });
    hienSo();
    hop.hide();
}

// The button handlers capture `this`, so the nodes must not outlive this object.
NhapSoBan::~NhapSoBan() {
    if (goc) {
        goc->destroy();
    }
}

void NhapSoBan::mo() {
    daGo_.clear();
    loi_.clear();
    hienSo();
    if (goc) {
        goc->show();
    }
}

void NhapSoBan::dong() {
    if (goc) {
        goc->hide();
    }
}

void NhapSoBan::go(char chuSo) {
    // A leading zero is ignored, so typing 007 leaves "7". A refused key returns early and leaves
    // any error message showing.
    if (chuSo < '0' || chuSo > '9' || daGo_.size() >= CHU_SO_TOI_DA ||
        (daGo_.empty() && chuSo == '0')) {
        return;
    }
    daGo_ += chuSo;
    loi_.clear();
    hienSo();
}

void NhapSoBan::xoa() {
    if (!daGo_.empty()) {
        daGo_.pop_back();
    }
    loi_.clear();
    hienSo();
}

std::optional<std::uint64_t> NhapSoBan::docSo(std::string_view text) {
    std::uint64_t so = 0;
    const char* cuoi = text.data() + text.size();
    const auto [ptr, loi] = std::from_chars(text.data(), cuoi, so);
    // The whole text must be a number: for "12a" parsing stops at the "a", so `ptr` falls short of
    // `cuoi` and nothing is returned.
    if (text.empty() || loi != std::errc() || ptr != cuoi || so < 1 || so > SO_LON_NHAT) {
        return std::nullopt;
    }
    return so;
}

void NhapSoBan::onClickChoi() {
    const std::optional<std::uint64_t> so = docSo(daGo_);
    if (!so) {
        // The typed digits are kept, so the player can correct them after the error.
        loi_ = std::string(SO_KHONG_HOP_LE) + std::to_string(SO_LON_NHAT);
        hienSo();
        return;
    }
    // Hidden before the callback runs, so whatever it opens does not find this panel still
    // showing.
    dong();
    if (choi_) {
        choi_(*so);
    }
}

void NhapSoBan::hienSo() {
    if (!lblSo) {
        return;
    }
    // An error hides the digits until the next accepted key or deletion clears `loi_`.
    if (!loi_.empty()) {
        lblSo->setText(loi_);
    } else {
        lblSo->setText(daGo_.empty() ? std::string(GOI_Y) : daGo_);
    }
}

} // namespace chan
