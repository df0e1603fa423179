#include "shell/NhatKyVan.h"

#include "cards/Giatri.h"
#include "platform/Label.h"
#include "platform/Sprite.h"
#include "shell/BoCucBan.h"
#include "views/MauBai.h"

#include <algorithm>

namespace chan {

namespace {

using platform::Vec2;

constexpr float LE_TRAI = -NhatKyVan::RONG / 2.0f + 36.0f;
constexpr float DINH = NhatKyVan::CAO / 2.0f - 80.0f;
// Each card as the corner a fan shows of it (its value mark: the rank over the suit, in the red
// frame of a red card) on a piece of card face, side by side before the words.
constexpr Vec2 GOC_BAI{MauBai::KICH_THUOC_SO.x + 8.0f, MauBai::KICH_THUOC_SO.y + 2.0f};
constexpr float CACH_BAI = GOC_BAI.x + 4.0f;
constexpr float COT_CHU = LE_TRAI + 4.0f * CACH_BAI + 12.0f;
constexpr int CO_CHU = 22;
constexpr Vec2 NUT{96.0f, 48.0f};

} // namespace

NhatKyVan::NhatKyVan(platform::Node& cha) {
    auto& hop = cha.addChild<platform::Node>(std::string(TEN));
    goc = hop;
    nen = BoCucBan::taoTam(hop, "nenNhatKy", {RONG, CAO}, DEPTH);
    BoCucBan::taoNhan(hop, "tieuDe", TIEU_DE, {0.0f, CAO / 2.0f - 34.0f}, 28, DEPTH + 1)
        .setColour(BoCucBan::VANG);
    const float x = RONG / 2.0f - NUT.x / 2.0f - 16.0f;
    btDong =
        BoCucBan::taoNut(hop, "btDongNhatKy", CHU_DONG, {x, -CAO / 2.0f + 40.0f}, NUT, DEPTH + 2);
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

NhatKyVan::Bai NhatKyVan::Bai::cua(const Card& card) {
    return {std::to_string(card.so), std::string(Giatri::getChat(card.chat)), card.quanDo()};
}

void NhatKyVan::them(std::string chu, std::vector<Bai> bai) {
    // Scrolled to the end, the window follows the newest line; scrolled back, it stays.
    const bool oCuoi = dau_ >= dauToiDa();
    dong_.push_back({std::move(chu), std::move(bai)});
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
        auto& nhan =
            BoCucBan::taoNhan(khung, "trong", CHU_TRONG, {LE_TRAI, DINH}, CO_CHU, DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
        return;
    }
    float y = DINH;
    for (int i = dau_; i < dongCuoi(); ++i) {
        const Dong& d = dong_[static_cast<std::size_t>(i)];
        auto& hang = khung.addChild<platform::Node>("dong" + std::to_string(i));
        hang.setPosition(0.0f, y);
        float x = LE_TRAI + CACH_BAI / 2.0f;
        for (const Bai& bai : d.bai) {
            auto& la = hang.addChild<platform::Node>("bai");
            la.setPosition(x, 0.0f);
            auto lop = [&la](std::string sprite, Vec2 co, float y, int depth) {
                auto& s = la.addChild<platform::Sprite>(sprite);
                s.setSpriteName(std::move(sprite));
                s.setSize(co);
                s.setPosition(0.0f, y);
                s.setDepth(depth);
            };
            lop(std::string(MauBai::NEN), GOC_BAI, 0.0f, DEPTH + 2);
            if (bai.do_) {
                lop(std::string(MauBai::AN), MauBai::KICH_THUOC_AN, 0.0f, DEPTH + 3);
            }
            // As the value mark lays them: the rank over the whole mark, the suit under it in
            // the mark's lower part.
            lop(bai.chat, MauBai::KICH_THUOC_CHAT, MauBai::Y_CHAT_TRONG_DAU, DEPTH + 4);
            lop(bai.so, MauBai::KICH_THUOC_SO, 0.0f, DEPTH + 5);
            x += CACH_BAI;
        }
        auto& nhan = BoCucBan::taoNhan(hang, "chu", d.chu, {std::max(COT_CHU, x + 8.0f), 0.0f},
                                       CO_CHU, DEPTH + 1);
        nhan.setAlignment(platform::Label::Alignment::Left);
        y -= CAO_DONG;
    }
}

} // namespace chan
