#include "table/VeVan.h"

#include "table/PhongChoi.h"
#include "views/GiongMau.h"

#include <array>
#include <string>

namespace chan {

VeVan::VeVan(PhongChoi& ban) : ban_(ban) {
    ngheId_ = ban_.van.nghe([this](const SuKienVan& e) { nghe(e); });
}

VeVan::~VeVan() {
    ban_.van.boNghe(ngheId_);
}

Bai* VeVan::viewCua(const Card* card) const {
    if (!card) {
        return nullptr;
    }
    const auto it = views_.find(card);
    return it == views_.end() ? nullptr : it->second.get();
}

Bai& VeVan::tao(Card& card, platform::Node& choChua) {
    return taoVoi(card, choChua, nullptr, false);
}

Bai& VeVan::tao(Card& card, bool enabledButton, platform::Node& choChua, DanhSachBai& dsBai) {
    return taoVoi(card, choChua, &dsBai, enabledButton);
}

Bai& VeVan::taoVoi(Card& card, platform::Node& choChua, DanhSachBai* dsBai, bool enabledButton) {
    Bai* daDung = layLai(choChua);
    Bai& view = daDung ? *daDung : ban_.mauBai()(choChua);
    ganBai(view, card, dsBai, enabledButton);
    if (daDung && Van::KIEM_TRA) {
        // What a new view given the same card would be.
        Bai& moi = ban_.mauBai()(noiCat());
        ganBai(moi, card, dsBai, enabledButton);
        if (std::string khac = GiongMau::khac(view, moi); !khac.empty()) {
            loiDungLai_.push_back("a card view used again differs from a new one at " + khac);
        }
        moi.destroy();
    }
    views_[&card] = platform::Ref<Bai>(&view);
    return view;
}

void VeVan::ganBai(Bai& view, Card& card, DanhSachBai* dsBai, bool enabledButton) {
    if (dsBai) {
        view.capNhatBai(card, *dsBai);
        view.enabledButton(enabledButton);
    } else {
        view.capNhatBai(card);
    }
}

// --- Views kept for the next round ---------------------------------------------------------------

void VeVan::vanMoi() {
    loiDungLai_.clear();
    for (auto& [card, ref] : views_) {
        Bai* view = ref.get();
        if (!view || view->isDestroyed() || !view->parent()) {
            continue;
        }
        noiCat().adopt(*view);
        view->lamMoi();
        kho_.emplace_back(*view);
    }
    views_.clear();
}

Bai* VeVan::layLai(platform::Node& choChua) {
    while (!kho_.empty()) {
        platform::Ref<Bai> ref = std::move(kho_.back());
        kho_.pop_back();
        if (ref && !ref->isDestroyed() && !choChua.isDestroyed()) {
            choChua.adopt(*ref);
            return ref.get();
        }
    }
    return nullptr;
}

platform::Node& VeVan::noiCat() {
    if (!noiCat_) {
        // Hidden: nothing kept is drawn or tapped.
        auto& noi = ban_.goc->addChild<platform::Node>("viewCat");
        noi.hide();
        noiCat_ = noi;
    }
    return *noiCat_;
}

// --- The moves ---------------------------------------------------------------------------------

void VeVan::nghe(const SuKienVan& e) {
    const auto& b = e.bai;
    switch (e.loai) {
    case SuKienVan::Loai::Boc:
        if (!b.empty() && b[0]) {
            boc(e.cho, *b[0]);
        }
        break;
    case SuKienVan::Loai::Danh:
        if (!b.empty() && b[0]) {
            danh(e.cho, *b[0]);
        }
        break;
    case SuKienVan::Loai::TraCua:
        if (!b.empty() && b[0]) {
            traCua(e.toi, *b[0]);
        }
        break;
    case SuKienVan::Loai::An:
        if (b.size() == 2 && b[0] && b[1]) {
            an(e.cho, *b[0], *b[1]);
        }
        break;
    case SuKienVan::Loai::Chiu:
        if (b.size() == 4 && b[0] && b[1] && b[2] && b[3]) {
            chiu(e.cho, b);
        }
        break;
    case SuKienVan::Loai::Chia:
        // The human's seat shows his hand itself once it is arranged (ChoNguoiChoi::hienTay);
        // the computers' hands stay hidden.
        demNoc();
        break;
    case SuKienVan::Loai::Duoi: // the passed card stays where it lies
    case SuKienVan::Loai::U:    // the round-end panel lays the winning hand out
    case SuKienVan::Loai::Hoa:
    case SuKienVan::Loai::TraDiem:
        break;
    }
}

void VeVan::boc(int cho, Card& card) {
    ChoNgoi& s = ban_.choNgoi(cho);
    // The upper seat's card is no longer on offer: back to the size of its row.
    if (Bai* tren = viewCua(ban_.van.baiCuaTren)) {
        tren->scaleBai(Bai::SCALE_MAY);
    }
    Bai& view = tao(card, *s.noc);
    view.scaleBai(Bai::SCALE_MAY_CHON);
    view.boc();
    s.dsBaiDanh->themBai(view, true);
    demNoc();
}

void VeVan::demNoc() {
    if (ban_.lblSoCay) {
        ban_.lblSoCay->setText(std::to_string(ban_.bobai().soBaiConLai()));
    }
}

void VeVan::danh(int cho, Card& card) {
    ChoNgoi& s = ban_.choNgoi(cho);
    Bai& view = viewTay(cho, card, *s.dsBaiDanh, Bai::SCALE_MAY_CHON);
    // A return discard goes where the claimed card came from, at its own event.
    if (!ban_.van.isTraCua()) {
        s.dsBaiDanh->themBai(view, true);
    }
}

void VeVan::traCua(int toi, Card& card) {
    Bai* view = viewCua(&card);
    if (!view || toi < 0 || toi >= 4) {
        return;
    }
    if (const auto& hang = ban_.choNgoi(toi).dsBaiDanh) {
        hang->themBai(*view, true);
    }
}

void VeVan::an(int cho, Card& moi, Card& tay) {
    ChoNgoi& s = ban_.choNgoi(cho);
    Bai* vMoi = viewCua(&moi);
    if (!vMoi) {
        return;
    }
    platform::Node* hangCu = vMoi->parent();
    Bai& vTay = viewTay(cho, tay, *s.goc, Bai::SCALE_MAY);
    vMoi->reSet();
    vMoi->scaleBai(Bai::SCALE_MAY);
    s.dsBaiAn->themBai(vTay, *vMoi);
    raKhoiHang(hangCu, *vMoi);
}

void VeVan::chiu(int cho, const DsBai& bai) {
    ChoNgoi& s = ban_.choNgoi(cho);
    Bai* vMoi = viewCua(bai[0]);
    if (!vMoi) {
        return;
    }
    platform::Node* hangCu = vMoi->parent();
    vMoi->reSet();
    vMoi->scaleBai(Bai::SCALE_MAY);
    std::array<Bai*, 3> ba{};
    for (std::size_t i = 0; i < 3; ++i) {
        ba[i] = &viewTay(cho, *bai[i + 1], *s.goc, Bai::SCALE_MAY);
    }
    s.dsBaiAn->themBai(*ba[0], *vMoi);
    s.dsBaiAn->themBai(*ba[1], *ba[2]);
    raKhoiHang(hangCu, *vMoi);
}

Bai& VeVan::viewTay(int cho, Card& card, platform::Node& choChua, float scale) {
    Bai* view = viewCua(&card);
    if (view) {
        ban_.choNgoi(cho).thaViewTay(*view);
    } else {
        view = &tao(card, choChua);
    }
    view->reSet();
    view->scaleBai(scale);
    return *view;
}

void VeVan::raKhoiHang(platform::Node* hangCu, Bai& view) {
    // The row the card lay in lists it no more and closes up; a return discard may lie in
    // another seat's row than the seat it was offered to.
    if (auto* hang = dynamic_cast<DanhSachBai*>(hangCu); hang && hang != view.parent()) {
        hang->loaiBai(view);
    }
}

} // namespace chan
