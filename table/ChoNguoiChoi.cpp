#include "table/ChoNguoiChoi.h"

#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/KiemTraDanh.h"
#include "rules/KiemTraU.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

#include <exception>
#include <string>

namespace chan {

ChoNguoiChoi::ChoNguoiChoi(PhongChoi& phongChoi_, platform::Node& cho) : ChoNgoi(phongChoi_, cho) {
    isMay = false;
    for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
        const auto loai = static_cast<NuocDi::Loai>(k);
        if (const auto& nut = phongChoi.nutCua(loai)) {
            nut->setOnClick([this, loai] { bam(loai); });
        }
    }
}

ChoNguoiChoi::~ChoNguoiChoi() {
    // The buttons outlive the seat on the table: no press may reach a seat that is gone.
    for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
        if (const auto& nut = phongChoi.nutCua(static_cast<NuocDi::Loai>(k))) {
            nut->setOnClick({});
        }
    }
}

void ChoNguoiChoi::bam(NuocDi::Loai loai) {
    apDung({.loai = loai, .cho = viTri(), .bai = baiDuocChon()});
}

// --- The round ---------------------------------------------------------------------------------

void ChoNguoiChoi::xoaHetBai() {
    ChoNgoi::xoaHetBai();
    thongKeTruocUChia_.reset();
}

void ChoNguoiChoi::chiaBai(DsBai _listBai) {
    thongKeTruocUChia_.reset();
    lBaiTrenTay = std::move(_listBai);
    KiemTra::sapXepTinhU(lBaiTrenTay);
    hienTay();

    if (lBaiTrenTay.size() != SO_BAI_CAI) {
        return;
    }
    const DsBai khongAn;
    if (KiemTraU::kiemTraU(lBaiTrenTay, khongAn, nullptr, false) < 0) {
        return;
    }
    // A dealt win: scored now, made only when the player takes it.
    thongKeTruocUChia_ = thongKe;
    thongKe.isThienU = true;
    KiemTraU::kiemTraCacCuoc(lBaiTrenTay, lBaiAn, thongKe);
    phongChoi.moNuoc(NuocDi::Loai::U, true);
    if (phongChoi.tuyChon(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH)) {
        phongChoi.cancel(PhongChoi::TU_DANH);
        phongChoi.henTuDong(PhongChoi::TU_U, PhongChoi::DOI_TU_DONG);
    }
    if (phongChoi.van.luat.u411) {
        phongChoi.moNuoc(NuocDi::Loai::Huy, true);
    }
}

// --- Moves -------------------------------------------------------------------------------------

bool ChoNguoiChoi::apDung(const NuocDi& nuoc) {
    if (nuoc.cho != viTri() || !phongChoi.van.mo(nuoc.loai)) {
        return false;
    }
    switch (nuoc.loai) {
    case NuocDi::Loai::Boc:
        phongChoi.cancel(PhongChoi::TU_BOC);
        bocNoc();
        return true;
    case NuocDi::Loai::An:
        return anBai(nuoc.bai);
    case NuocDi::Loai::Danh:
        return danhBai(nuoc.bai);
    case NuocDi::Loai::Duoi:
        phongChoi.cancel(PhongChoi::TU_DUOI);
        duoi();
        return true;
    case NuocDi::Loai::Chiu:
        return chiuBai();
    case NuocDi::Loai::U:
        phongChoi.nguoiChoiU();
        return true;
    case NuocDi::Loai::Huy:
        phongChoi.nguoiChoiHuy();
        return true;
    }
    return false;
}

bool ChoNguoiChoi::anBai(Card* tay) {
    Card* moi = phongChoi.van.baiBoc ? phongChoi.van.baiBoc : phongChoi.van.baiCuaTren;
    if (!tay || !moi) {
        return false;
    }
    const bool isBoc = phongChoi.van.baiBoc != nullptr;
    const int code = KiemTraAn::kiemTraAn(*moi, *tay, baiChoNgoi(),
                                          phongChoi.nguoiCuaTren(*this).LBDanh(), isBoc);
    if (code != Loi::KHONG_LOI && !phongChoi.van.luat.nangCao) {
        baoLoi(code);
        return false;
    }
    phongChoi.cancel(PhongChoi::TU_DUOI);
    phongChoi.cancel(PhongChoi::TU_BOC);
    an(*tay, *moi);
    sauNuoc();
    if (code != Loi::KHONG_LOI) {
        ghiLoiAn(code);
        baoLoi(code);
    }
    return true;
}

bool ChoNguoiChoi::danhBai(Card* tay) {
    if (!tay) {
        return false;
    }
    int code = KiemTraDanh::kiemTraDanh(*tay, phongChoi.nguoiCuaTren(*this).LBDanh(), baiChoNgoi());
    // With no card of the hand legal to discard, refusing would leave the player no move at
    // all and the round would stop: the discard the rules cannot avoid is no violation.
    if (code != Loi::KHONG_LOI && !coBaiDanhHopLe()) {
        code = Loi::KHONG_LOI;
    }
    if (code != Loi::KHONG_LOI && !phongChoi.van.luat.nangCao) {
        baoLoi(code);
        return false;
    }
    phongChoi.cancel(PhongChoi::TU_DANH);
    boUChia();
    danh(*tay);
    sauNuoc();
    if (code != Loi::KHONG_LOI) {
        // The discard checks give none of the treo tranh codes; the message of the round's
        // result (sLoi) is a take's.
        isBao = true;
        baoLoi(code);
    }
    return true;
}

bool ChoNguoiChoi::chiuBai() {
    phongChoi.cancel(PhongChoi::TU_BO_CHIU);
    bool daChiu = false;
    try {
        Card* moi = phongChoi.van.baiBoc ? phongChoi.van.baiBoc : phongChoi.van.baiCuaTren;
        std::array<Card*, 3> ba{};
        if (moi && KiemTra::sttChiu(*moi, lBaiTrenTay) >= 0) {
            if (!chonBaChiu(*moi, ba)) {
                return false; // the display is out of step with the hand: nothing is claimed
            }
            try {
                chiu(*moi, *ba[0], *ba[1], *ba[2]);
                daChiu = true;
            } catch (const std::exception& e) {
                phongChoi.dichVu.log.error(std::string("Chiu loi: ") + e.what());
            }
            sauNuoc();
            if (phongChoi.isKetThucVan()) {
                chon(false, 0.0f);
            } else {
                phongChoi.kichHoatDanhTraCua();
            }
        }
        phongChoi.van.doiChiuU = false;
    } catch (const std::exception& e) {
        phongChoi.dichVu.log.error(std::string("onClikChiu: ") + e.what());
    }
    return daChiu;
}

void ChoNguoiChoi::tuDanh() {
    if (lBaiTrenTay.empty()) {
        return;
    }
    Card* card = chonBaiTuDanh(baiDuocChon());
    if (!card) {
        return;
    }
    phongChoi.cancel(PhongChoi::TU_DANH);
    boUChia();
    Card* choi = chonQuanTuDanh(*card);
    danh(choi ? *choi : *card); // the card itself when the display lacks it: the round goes on
    if (choi) {
        sauNuoc();
    }
}

// --- Hooks of a seat with no display of its hand -------------------------------------------------

bool ChoNguoiChoi::chonBaChiu(const Card& moi, std::array<Card*, 3>& ba) {
    std::size_t n = 0;
    for (Card* tay : lBaiTrenTay) {
        if (n < 3 && tay->cungGiaTri(moi)) {
            ba[n++] = tay;
        }
    }
    return n == 3;
}

// --- Helpers -----------------------------------------------------------------------------------

void ChoNguoiChoi::ghiLoiAn(int code) {
    if (code == Loi::AN_TREO_TRANH || code == Loi::KHONG_CHIU) {
        isTreoTranh = true;
        return;
    }
    // A win given up earlier keeps its own text for the round's result.
    if (!isUBaoPhat8D2N) {
        sLoi = std::string(Loi::ten(code));
    }
    if (code == Loi::AN_CHON_CA) {
        isUBao = true;
    } else {
        isBao = true;
    }
}

void ChoNguoiChoi::baoLoi(int code) {
    const std::string_view thongBao = Loi::ten(code);
    if (phongChoi.thongBao) {
        phongChoi.thongBao->hienThongBao(thongBao, THOI_GIAN_LOI);
    }
    phongChoi.dichVu.log.info(thongBao);
}

void ChoNguoiChoi::boUChia() {
    if (!thongKeTruocUChia_) {
        return;
    }
    // The dealt win was let go: its combinations must not count for a later win.
    thongKe = *thongKeTruocUChia_;
    thongKeTruocUChia_.reset();
    if (phongChoi.van.mo(NuocDi::Loai::U)) {
        // Still on offer: discarding instead of winning turns the win down, as the cancel
        // button would; left shown, the button would later win on a hand that no longer wins.
        phongChoi.moNuoc(NuocDi::Loai::U, false);
        phongChoi.moNuoc(NuocDi::Loai::Huy, false);
        phongChoi.cancel(PhongChoi::TU_U);
        isBoU = true;
    }
}

} // namespace chan
