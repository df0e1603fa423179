#include "GheThu.h"

#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/KiemTraDanh.h"
#include "rules/KiemTraU.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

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
        danhTruoc.erase(danhTruoc.begin());
        for (Card* tay : lBaiTrenTay) {
            if (tay->cungGiaTri(muon)) {
                return tudongDanh(*tay);
            }
        }
    }
    return ChoNgoi::tinhDanh();
}

GheNguoiThu::GheNguoiThu(PhongChoi& phongChoi_, platform::Node& cho) : ChoNgoi(phongChoi_, cho) {
    isMay = false;
    PhongChoi& p = phongChoi;
    p.btBoc->setOnClick([this] { onClikBoc(); });
    p.btAn->setOnClick([this] { onClikAn(); });
    p.btDanh->setOnClick([this] { onClikDanh(); });
    p.btDuoi->setOnClick([this] { onClikDuoi(); });
    p.btChiu->setOnClick([this] { onClikChiu(); });
    p.btU->setOnClick([&p] { p.nguoiChoiU(); });
    p.btHuy->setOnClick([&p] { p.nguoiChoiHuy(); });
}

void GheNguoiThu::chiaBai(DsBai _listBai) {
    lBaiTrenTay = std::move(_listBai);
    KiemTra::sapXepTinhU(lBaiTrenTay);
    if (lBaiTrenTay.size() != 20 || KiemTraU::kiemTraU(lBaiTrenTay, DsBai{}, nullptr, false) < 0) {
        return;
    }
    thongKe.isThienU = true;
    KiemTraU::kiemTraCacCuoc(lBaiTrenTay, lBaiAn, thongKe);
    phongChoi.btU->show();
    if (phongChoi.tuyChon(HangSo::KEY_NGHI_NHANH, 0)) {
        phongChoi.cancel(PhongChoi::TU_DANH);
        phongChoi.henTuDong(PhongChoi::TU_U, PhongChoi::DOI_TU_DONG);
    }
    if (phongChoi.tuyChon(HangSo::KEY_U_4_11, 0)) {
        phongChoi.btHuy->show();
    }
}

void GheNguoiThu::onClikBoc() {
    phongChoi.cancel(PhongChoi::TU_BOC);
    bocNoc();
}

Card* GheNguoiThu::baiAnDuoc() const {
    const platform::Ref<Bai> moi = phongChoi.baiBoc() ? phongChoi.baiBoc() : phongChoi.baiCuaTren();
    if (!moi || !moi->card()) {
        return nullptr;
    }
    const DsBai cuaTren = phongChoi.may3().LBDanh();
    for (Card* tay : lBaiTrenTay) {
        if (KiemTraAn::kiemTraAn(*moi->card(), *tay, baiChoNgoi(), cuaTren,
                                 static_cast<bool>(phongChoi.baiBoc())) == Loi::KHONG_LOI) {
            return tay;
        }
    }
    return nullptr;
}

void GheNguoiThu::onClikAn() {
    const platform::Ref<Bai> moi = phongChoi.baiBoc() ? phongChoi.baiBoc() : phongChoi.baiCuaTren();
    if (!duocChon || !moi) {
        return;
    }
    const int code =
        KiemTraAn::kiemTraAn(*moi->card(), *duocChon, baiChoNgoi(), phongChoi.may3().LBDanh(),
                             static_cast<bool>(phongChoi.baiBoc()));
    if (code != Loi::KHONG_LOI && !phongChoi.tuyChon(HangSo::KEY_NANG_CAO, 0)) {
        ++soLanTuChoi;
        return;
    }
    phongChoi.cancel(PhongChoi::TU_DUOI);
    phongChoi.cancel(PhongChoi::TU_BOC);
    Bai& view = taoBai(*duocChon, *goc);
    duocChon = nullptr;
    an(view, *moi);
    if (code != Loi::KHONG_LOI) {
        isBao = true;
    }
}

void GheNguoiThu::onClikDanh() {
    if (!duocChon) {
        return;
    }
    const bool hopLe = danhHopLe(*duocChon);
    // A hand with no legal discard at all must still be able to discard, or the round stops.
    if (!hopLe && !phongChoi.tuyChon(HangSo::KEY_NANG_CAO, 0) && coBaiDanhHopLe()) {
        ++soLanTuChoi;
        return;
    }
    phongChoi.cancel(PhongChoi::TU_DANH);
    Bai& view = taoBai(*duocChon, *goc);
    duocChon = nullptr;
    danh(view);
}

void GheNguoiThu::onClikDuoi() {
    phongChoi.cancel(PhongChoi::TU_DUOI);
    duoi();
}

void GheNguoiThu::onClikChiu() {
    phongChoi.cancel(PhongChoi::TU_BO_CHIU);
    const platform::Ref<Bai> moi = phongChoi.baiBoc() ? phongChoi.baiBoc() : phongChoi.baiCuaTren();
    if (moi && moi->card() && KiemTra::sttChiu(*moi->card(), lBaiTrenTay) >= 0) {
        std::vector<Bai*> ba;
        for (Card* tay : lBaiTrenTay) {
            if (ba.size() < 3 && tay->cungGiaTri(*moi->card())) {
                ba.push_back(&taoBai(*tay, *goc));
            }
        }
        chiu(*moi, *ba[0], *ba[1], *ba[2]);
        if (phongChoi.isKetThucVan()) {
            chon(false, 0.0f);
        } else {
            phongChoi.kichHoatDanhTraCua();
        }
    }
    phongChoi.van.doiChiuU = false;
}

} // namespace chan::thu
