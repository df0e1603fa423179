/*
 * Decides a computer seat's moves in the table tests: a take uses the first hand card that matches
 * the offered one and passes the take rules, while a discard works through the scenario's list
 * before falling back to the base seat's choice.
 */
#include "GheThu.h"

#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"

namespace chan::thu {

Card* GheMayThu::tinhAn(const Card& moi, bool isBoc) {
    ++soLanHoiAn;
    if (cachAn == CachAn::KhongAn) {
        return nullptr;
    }
    const DsBai cuaTren = phongChoi.nguoiCuaTren(*this).LBDanh();
    for (Card* tay : lBaiTrenTay) {
        const bool chan = KiemTra::isChan(moi, *tay);
        const bool ca = cachAn == CachAn::AnChanCa && KiemTra::isCa(moi, *tay);
        if ((chan || ca) &&
            KiemTraAn::kiemTraAn(moi, *tay, baiChoNgoi(), cuaTren, isBoc) == Loi::KHONG_LOI) {
            return tay;
        }
    }
    return nullptr;
}

bool GheMayThu::tinhDanh() {
    while (!danhTruoc.empty()) {
        const Card muon = danhTruoc.front();
        // The entry leaves the list before the hand is searched, so a wanted card the hand lacks
        // is dropped for good.
        danhTruoc.erase(danhTruoc.begin());
        for (Card* tay : lBaiTrenTay) {
            if (tay->cungGiaTri(muon)) {
                return danh(*tay);
            }
        }
    }
    return ChoNgoi::tinhDanh();
}

} // namespace chan::thu
