#include "human/NguoiChoi.h"

#include "table/PhongChoi.h"

#include <string>

namespace chan {

NguoiChoi::NguoiChoi(PhongChoi& phongChoi_, platform::Node& cho) : ChoNguoiChoi(phongChoi_, cho) {
    auto& quat = cho.addChild<DanhSachQuat>(phongChoi.dichVu.log, std::string(TEN_QUAT));
    quat.setPosition(VI_TRI_QUAT);
    quat.DEPTH(DEPTH_QUAT);
    dsBaiTay = quat;
    // The fan takes the lower middle of the table; the human's other pieces move out of its way.
    if (dsBaiDanh) {
        dsBaiDanh->setPosition(VI_TRI_DANH);
    }
    if (dsBaiAn) {
        dsBaiAn->setPosition(VI_TRI_AN);
    }
    if (toiLuot) {
        toiLuot->setPosition(VI_TRI_TOI_LUOT);
    }
    if (spNghi) {
        spNghi->setPosition(VI_TRI_TOI_LUOT);
    }
}

// --- The round ---------------------------------------------------------------------------------

void NguoiChoi::thuHetBaiDanh() {
    ChoNgoi::thuHetBaiDanh();
    if (dsBaiTay) {
        dsBaiTay->xoaHetBai();
    }
}

void NguoiChoi::xoaHetBai() {
    ChoNguoiChoi::xoaHetBai();
    if (dsBaiTay) {
        dsBaiTay->xoaHetBai();
    }
}

void NguoiChoi::hienTay() {
    if (!dsBaiTay) {
        return;
    }
    // The fan shows exactly the hand: nothing of an earlier deal may stay in it.
    dsBaiTay->xoaHetBai();
    for (Card* card : lBaiTrenTay) {
        Bai& view = taoBai(*card, true, *dsBaiTay, *dsBaiTay);
        view.scaleBai(SCALE_QUAT);
        dsBaiTay->themBai(view, false); // the spread below sets every depth once
    }
    dsBaiTay->xoeQuat();
}

// --- Buttons -----------------------------------------------------------------------------------

Bai* NguoiChoi::baiDuocChonView() const {
    return dsBaiTay ? dsBaiTay->BaiDuocChon() : nullptr;
}

Card* NguoiChoi::baiDuocChon() const {
    const Bai* view = baiDuocChonView();
    return view ? view->card() : nullptr;
}

void NguoiChoi::chonBai(Card* card) {
    if (!card) {
        boChon();
        return;
    }
    Bai* view = phongChoi.viewCua(card);
    if (view && baiDuocChonView() != view && view->sNen()) {
        view->sNen()->click(); // a tap on the card: it rises, selected
    }
}

// --- Automatic moves ---------------------------------------------------------------------------

void NguoiChoi::tuDuoi() {
    duoi();
}

void NguoiChoi::tuBocNoc() {
    bocNoc();
}

// --- The fan's views ---------------------------------------------------------------------------

void NguoiChoi::thaViewTay(Bai& view) {
    // Out of the fan as the move is made: the table then finds the fan and the hand holding the
    // same cards.
    if (dsBaiTay) {
        dsBaiTay->removeBai(view);
    }
}

Card* NguoiChoi::chonQuanTuDanh(Card& card) {
    Bai* view = dsBaiTay ? dsBaiTay->getBai(card) : nullptr;
    if (!view) {
        phongChoi.dichVu.log.error("NguoiChoi.tuDanh: quat khong co bai danh");
        return nullptr;
    }
    return view->card();
}

bool NguoiChoi::chonBaChiu(const Card& moi, std::array<Card*, 3>& ba) {
    std::size_t n = 0;
    if (dsBaiTay) {
        for (Bai* view : dsBaiTay->ListBai()) {
            if (n < 3 && view->card() && view->card()->cungGiaTri(moi)) {
                ba[n++] = view->card();
            }
        }
    }
    if (n == 3) {
        return true;
    }
    phongChoi.dichVu.log.error("onClikChiu: quat thieu bai chiu");
    return false;
}

void NguoiChoi::sauNuoc() {
    ChoNguoiChoi::sauNuoc();
    if (dsBaiTay) {
        dsBaiTay->xoeQuat();
    }
    boChon();
}

void NguoiChoi::boChon() {
    if (dsBaiTay) {
        dsBaiTay->huyChon(nullptr);
        dsBaiTay->BaiDuocChon(nullptr);
    }
}

} // namespace chan
