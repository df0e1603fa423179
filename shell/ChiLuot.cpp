/*
 * Keeps three kinds of mark in step with the round: a frame behind each seat's plate, an outline
 * behind the card on offer, and a pointer between that card and the seat to act. The constructor
 * makes the frames and the pointer once, hidden; the outline is made anew for each card by
 * datBaiMoi. Each call of capNhat asks choPhaiDi for the seat, switches the frames, passes the
 * card's view to datBaiMoi, then places the pointer from both results.
 */
#include "shell/ChiLuot.h"

#include "shell/BoCucBan.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"

#include <cmath>
#include <numbers>

namespace chan {

namespace {

using platform::Vec2;

// Over the rows and their cards, under the announcements and the buttons.
constexpr int DEPTH_MUI_TEN = 1800;

} // namespace

ChiLuot::ChiLuot(PhongChoi& ban) : ban_(ban) {
    for (int i = 0; i < 4; ++i) {
        ChoNgoi& cho = ban.choNgoi(i);
        const auto* bien = cho.goc ? cho.goc->findChild<platform::Sprite>("bien") : nullptr;
        // A seat without a root or a plate gets no frame, and its entry in vien_ stays empty; the
        // other methods check for that.
        if (!bien) {
            continue;
        }
        auto& vien = cho.goc->addChild<platform::Sprite>("vienLuot");
        vien.setSpriteName(BoCucBan::SPRITE_BIEN);
        vien.setSize(bien->size() + Vec2{2.0f * VIEN, 2.0f * VIEN});
        vien.setPosition(bien->position());
        vien.setColour(MAU);
        vien.setDepth(BoCucBan::DEPTH_BIEN - 1);
        vien.hide();
        vien_[static_cast<std::size_t>(i)] = vien;
    }
    if (ban.goc) {
        auto& mui = ban.goc->addChild<platform::Label>("muiTenBaiMoi");
        mui.setText(std::string(MUI_TEN));
        mui.setFontSize(34);
        mui.setColour(MAU);
        mui.setDepth(DEPTH_MUI_TEN);
        mui.hide();
        muiTen_ = mui;
    }
}

// datBaiMoi(nullptr) goes first, because the lift and the outline sit on a card's view and not on
// nodes made in the constructor.
ChiLuot::~ChiLuot() {
    datBaiMoi(nullptr);
    for (auto& v : vien_) {
        if (v) {
            v->destroy();
        }
    }
    if (muiTen_) {
        muiTen_->destroy();
    }
}

// In NoTraCua the seat to act is dangChiu, not dangDanh. The -1 matches no seat index, so capNhat
// turns every frame off, and vien(-1) gives null, which hides the pointer too.
int ChiLuot::choPhaiDi(const PhongChoi& ban) {
    const Van& van = ban.van;
    switch (van.giaiDoan()) {
    case GiaiDoan::ChuaChia:
    case GiaiDoan::XongVan:
        return -1;
    case GiaiDoan::NoTraCua:
        return van.dangChiu;
    default:
        return van.dangDanh;
    }
}

int ChiLuot::choSang() const {
    for (int i = 0; i < 4; ++i) {
        const auto& v = vien_[static_cast<std::size_t>(i)];
        if (v && v->isShown()) {
            return i;
        }
    }
    return -1;
}

platform::Sprite* ChiLuot::vien(int cho) const {
    return cho >= 0 && cho < 4 ? vien_[static_cast<std::size_t>(cho)].get() : nullptr;
}

void ChiLuot::capNhat() {
    const int sang = choPhaiDi(ban_);
    for (int i = 0; i < 4; ++i) {
        if (auto& v = vien_[static_cast<std::size_t>(i)]; v && v->isShown() != (i == sang)) {
            v->setShown(i == sang);
        }
    }

    const Van& van = ban_.van;
    // baiBoc goes before baiCuaTren when both are set, and a finished round offers no card, so the
    // last one is lowered again.
    Card* moi = van.isKetThucVan() ? nullptr : van.baiBoc ? van.baiBoc : van.baiCuaTren;
    datBaiMoi(moi ? ban_.viewCua(moi) : nullptr);
    Bai* bai = baiMoi_.get();
    if (!muiTen_) {
        return;
    }
    platform::Sprite* toi = vien(sang);
    if (!bai || !bai->sNen() || !toi || !ban_.goc) {
        if (muiTen_->isShown()) {
            muiTen_->hide();
        }
        return;
    }
    // The card's depth may change while it stays on offer, and datBaiMoi returns early for the
    // same card, so the outline's depth is followed here.
    if (vienBai_ && vienBai_->depth() != bai->Depth()) {
        vienBai_->setDepth(bai->Depth());
    }
    // The pointer is placed again only when the card, its place or the seat changed.
    const platform::Node* hang = bai->parent();
    const KhoaMuiTen khoa{bai, sang, bai->position(), hang ? hang->position() : Vec2{},
                          bai->scale().x};
    // A hidden pointer is placed again even under an equal key, since the key is stored before the
    // check on dai may hide it.
    if (khoa == khoaMuiTen_ && muiTen_->isShown()) {
        return;
    }
    khoaMuiTen_ = khoa;
    // From the middle of the card towards the plate of the seat that may take it.
    const platform::Transform tGoc = ban_.goc->worldTransform();
    const platform::Transform tBai = bai->worldTransformBelow(*ban_.goc, tGoc);
    // Only the root's position is taken off, so these are positions in the root as long as it is
    // neither turned nor scaled.
    const Vec2 goc = tGoc.position;
    const Vec2 tu = bai->sNen()->worldTransformBelow(*bai, tBai).position - goc;
    const Vec2 den = toi->worldTransformBelow(*ban_.goc, tGoc).position - goc;
    const Vec2 huong = den - tu;
    const float dai = std::sqrt(huong.x * huong.x + huong.y * huong.y);
    // Below one unit there is no usable direction, and at zero the division that follows would
    // fail.
    if (dai < 1.0f) {
        muiTen_->hide();
        return;
    }
    const Vec2 don{huong.x / dai, huong.y / dai};
    // Just past the card's edge on the way, whatever the way.
    const float scale = tBai.scale.x;
    const Vec2 nua = Bai::KICH_THUOC * (scale / 2.0f);
    // The nearer of the two edge crossings along the way. For a half size of 30 by 90 and a
    // direction of (0.6, 0.8), the side is met at 50 and the top at 112.5, so bien is 50 and the
    // pointer stands at 70. A direction nearly parallel to an edge gets 1e9, so the other edge
    // decides.
    const float bien = std::min(std::abs(don.x) > 1e-3f ? nua.x / std::abs(don.x) : 1e9f,
                                std::abs(don.y) > 1e-3f ? nua.y / std::abs(don.y) : 1e9f);
    // Capped at half the distance, so that a near plate is not overrun.
    const float xa = std::min(bien + XA_MUI_TEN, dai / 2.0f);
    muiTen_->setPosition(tu + Vec2{don.x * xa, don.y * xa});
    muiTen_->setRotation(std::atan2(don.y, don.x) * 180.0f / std::numbers::pi_v<float>);
    if (!muiTen_->isShown()) {
        muiTen_->show();
    }
}

// Moves the lift and the outline from the old card to the new one. The early return keeps a frame
// with no change from building the outline again.
void ChiLuot::datBaiMoi(Bai* bai) {
    if (baiMoi_.get() == bai) {
        return;
    }
    if (Bai* cu = baiMoi_.get()) {
        // A card of the fan keeps its own selection; a row's card goes back to rest.
        if (!cu->isEnabledButton()) {
            cu->setNenY(Bai::BAI_CAO);
        }
    }
    if (vienBai_) {
        vienBai_->destroy();
    }
    baiMoi_ = bai;
    if (!bai || !bai->sNen()) {
        return;
    }
    bai->setNenY(Bai::BAI_CAO_CHON);
    // Under the face, so it rises with the card; drawn just below the face.
    auto& vien = bai->sNen()->addChild<platform::Sprite>("vienBaiMoi");
    vien.setSpriteName("nen");
    vien.setSize(Bai::KICH_THUOC + Vec2{2.0f * VIEN_BAI, 2.0f * VIEN_BAI});
    vien.setColour(MAU);
    vien.setDepth(bai->Depth());
    vienBai_ = vien;
}

} // namespace chan
