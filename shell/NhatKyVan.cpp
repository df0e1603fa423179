#include "shell/NhatKyVan.h"

#include "platform/Label.h"
#include "platform/Sprite.h"
#include "shell/BoCucBan.h"

#include <algorithm>

namespace chan {

namespace {

using platform::Vec2;

constexpr float LE_TRAI = -NhatKyVan::RONG / 2.0f + 36.0f;
constexpr float DINH = NhatKyVan::CAO / 2.0f - 80.0f;
// Cards at a fifth of their size, side by side before the words.
constexpr float TI_LE_BAI = 0.17f;
constexpr float CACH_BAI = 14.0f;
constexpr float COT_CHU = LE_TRAI + 4.0f * CACH_BAI + 16.0f;
constexpr int CO_CHU = 22;
constexpr Vec2 NUT{96.0f, 48.0f};

} // namespace

NhatKyVan::NhatKyVan(platform::Node& cha) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    // The plate catches the taps on it, so nothing under the log is pressed through it; a
    // second one under it hides the table.
    auto& lot = hop.addChild<platform::Sprite>("lot");
    lot.setSpriteName(BoCucBan::SPRITE_PANEL);
    lot.setSize(RONG, CAO);
    lot.setDepth(DEPTH - 1);
    auto& tam = hop.addChild<platform::Button>("nenNhatKy");
    tam.setSpriteName(BoCucBan::SPRITE_PANEL);
    tam.setSize(RONG, CAO);
    tam.setDepth(DEPTH);
    nen = tam;
    BoCucBan::taoNhan(hop, "tieuDe", TIEU_DE, {0.0f, CAO / 2.0f - 34.0f}, 28, DEPTH + 1)
        .setColour(BoCucBan::VANG);
    const float x = RONG / 2.0f - NUT.x / 2.0f - 16.0f;
    btDong = BoCucBan::taoNut(hop, "btDongNhatKy", CHU_DONG, {x, -CAO / 2.0f + 40.0f}, NUT,
                              DEPTH + 2);
    btDong->setOnClick([this] { dong(); });
    btLen = BoCucBan::taoNut(hop, "btLenNhatKy", "▲", {x, 70.0f}, NUT, DEPTH + 2);
    btLen->setKey("Up");
    btLen->setOnClick([this] { cuon(-1); });
    btXuong = BoCucBan::taoNut(hop, "btXuongNhatKy", "▼", {x, -10.0f}, NUT, DEPTH + 2);
    btXuong->setKey("Down");
    btXuong->setOnClick([this] { cuon(1); });
    hop.hide();
}

NhatKyVan::~NhatKyVan() {
    if (goc) {
        goc->destroy();
    }
}

int NhatKyVan::dauToiDa() const {
    return std::max(0, static_cast<int>(dong_.size()) - SO_DONG);
}

int NhatKyVan::dongCuoi() const {
    return std::min(static_cast<int>(dong_.size()), dau_ + SO_DONG);
}

void NhatKyVan::them(std::string chu, std::vector<std::string> hinh) {
    // Scrolled to the end, the window follows the newest line; scrolled back, it stays.
    const bool oCuoi = dau_ >= dauToiDa();
    dong_.push_back({std::move(chu), std::move(hinh)});
    if (dong_.size() > TOI_DA) {
        dong_.erase(dong_.begin());
        dau_ = std::max(0, dau_ - 1);
    }
    if (oCuoi) {
        dau_ = dauToiDa();
    }
    if (isShown()) {
        veLai();
    }
}

void NhatKyVan::xoa() {
    dong_.clear();
    dau_ = 0;
    if (isShown()) {
        veLai();
    }
}

void NhatKyVan::mo() {
    if (!goc) {
        return;
    }
    dau_ = dauToiDa();
    veLai();
    goc->show();
}

void NhatKyVan::dong() {
    if (goc) {
        goc->hide();
    }
}

void NhatKyVan::batTat() {
    if (isShown()) {
        dong();
    } else {
        mo();
    }
}

void NhatKyVan::cuon(int soDong) {
    const int moi = std::clamp(dau_ + soDong, 0, dauToiDa());
    if (moi != dau_) {
        dau_ = moi;
        veLai();
    }
}

void NhatKyVan::veLai() {
    if (khung_) {
        khung_->destroy();
    }
    if (!goc) {
        return;
    }
    auto& khung = goc->addChild<platform::Node>("cacDong");
    khung_ = khung;
    if (btLen) {
        btLen->setEnabled(dau_ > 0);
    }
    if (btXuong) {
        btXuong->setEnabled(dau_ < dauToiDa());
    }
    if (dong_.empty()) {
        auto& nhan = BoCucBan::taoNhan(khung, "trong", CHU_TRONG, {LE_TRAI, DINH}, CO_CHU,
                                       DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
        return;
    }
    float y = DINH;
    for (int i = dau_; i < dongCuoi(); ++i) {
        const Dong& d = dong_[static_cast<std::size_t>(i)];
        auto& hang = khung.addChild<platform::Node>("dong" + std::to_string(i));
        hang.setPosition(0.0f, y);
        float x = LE_TRAI + CACH_BAI / 2.0f;
        for (const std::string& hinh : d.hinh) {
            auto& la = hang.addChild<platform::Node>("bai");
            la.setPosition(x, 0.0f);
            la.setScale(TI_LE_BAI);
            for (const auto& [sprite, depth] :
                 {std::pair{std::string("nen"), DEPTH + 2}, std::pair{hinh, DEPTH + 3}}) {
                auto& s = la.addChild<platform::Sprite>(sprite);
                s.setSpriteName(sprite);
                s.setSize(60.0f, 200.0f);
                s.setDepth(depth);
            }
            x += CACH_BAI;
        }
        auto& nhan = BoCucBan::taoNhan(hang, "chu", d.chu, {std::max(COT_CHU, x + 8.0f), 0.0f},
                                       CO_CHU, DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
        y -= CAO_DONG;
    }
}

} // namespace chan
