#include "human/NguoiChoi.h"

#include "rules/KiemTra.h"
#include "rules/KiemTraAn.h"
#include "rules/KiemTraDanh.h"
#include "rules/KiemTraU.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

#include <array>
#include <exception>
#include <string>

namespace chan {

NguoiChoi::NguoiChoi(PhongChoi& phongChoi_, platform::Node& cho) : ChoNgoi(phongChoi_, cho) {
    isMay = false;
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
    ganNut();
}

NguoiChoi::~NguoiChoi() {
    // The buttons outlive the seat on the table: no press may reach a seat that is gone.
    for (const auto* nut : {&phongChoi.btBoc, &phongChoi.btAn, &phongChoi.btDanh, &phongChoi.btDuoi,
                            &phongChoi.btChiu, &phongChoi.btU, &phongChoi.btHuy}) {
        if (*nut) {
            (*nut)->setOnClick({});
        }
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
    ChoNgoi::xoaHetBai();
    if (dsBaiTay) {
        dsBaiTay->xoaHetBai();
    }
    thongKeTruocUChia_.reset();
}

void NguoiChoi::chiaBai(DsBai _listBai) {
    thongKeTruocUChia_.reset();
    lBaiTrenTay = std::move(_listBai);
    KiemTra::sapXepTinhU(lBaiTrenTay);
    if (dsBaiTay) {
        // The fan shows exactly the hand: nothing of an earlier deal may stay in it.
        dsBaiTay->xoaHetBai();
        for (Card* card : lBaiTrenTay) {
            Bai& view = taoBai(*card, true, *dsBaiTay, *dsBaiTay);
            view.scaleBai(SCALE_QUAT);
            dsBaiTay->themBai(view, true);
        }
        dsBaiTay->xoeQuat();
    }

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

// --- Buttons -----------------------------------------------------------------------------------

void NguoiChoi::ganNut() {
    auto gan = [](const platform::Ref<platform::Button>& nut, platform::Button::Handler handler) {
        if (nut) {
            nut->setOnClick(std::move(handler));
        }
    };
    gan(phongChoi.btBoc, [this] { onClikBoc(); });
    gan(phongChoi.btAn, [this] { onClikAn(); });
    gan(phongChoi.btDanh, [this] { onClikDanh(); });
    gan(phongChoi.btDuoi, [this] { onClikDuoi(); });
    gan(phongChoi.btChiu, [this] { onClikChiu(); });
    gan(phongChoi.btU, [this] { onClickU(); });
    gan(phongChoi.btHuy, [this] { onClickHuy(); });
}

Bai* NguoiChoi::baiDuocChon() const {
    return dsBaiTay ? dsBaiTay->BaiDuocChon() : nullptr;
}

void NguoiChoi::onClikBoc() {
    phongChoi.cancel(PhongChoi::TU_BOC);
    bocNoc();
}

void NguoiChoi::onClikAn() {
    Bai* chon = baiDuocChon();
    if (!chon || !chon->card()) {
        return;
    }
    const bool isBoc = phongChoi.van.baiBoc != nullptr;
    Bai* moi = isBoc ? phongChoi.baiBoc() : phongChoi.baiCuaTren();
    if (!moi || !moi->card()) {
        return;
    }
    const int code = KiemTraAn::kiemTraAn(*moi->card(), *chon->card(), baiChoNgoi(),
                                          phongChoi.nguoiCuaTren(*this).LBDanh(), isBoc);
    const bool nangCao = phongChoi.van.luat.nangCao;
    if (code == Loi::KHONG_LOI || nangCao) {
        phongChoi.cancel(PhongChoi::TU_DUOI);
        phongChoi.cancel(PhongChoi::TU_BOC);
        choiBaiTuQuat(*chon, [this, chon, moi] { an(*chon, *moi); });
        if (code == Loi::KHONG_LOI) {
            return;
        }
        ghiLoiAn(code);
    }
    baoLoi(code);
}

void NguoiChoi::onClikDanh() {
    Bai* chon = baiDuocChon();
    if (!chon || !chon->card()) {
        return;
    }
    int code = KiemTraDanh::kiemTraDanh(*chon->card(), phongChoi.nguoiCuaTren(*this).LBDanh(),
                                        baiChoNgoi());
    // With no card of the hand legal to discard, refusing would leave the player no move at
    // all and the round would stop: the discard the rules cannot avoid is no violation.
    if (code != Loi::KHONG_LOI && !coBaiDanhHopLe()) {
        code = Loi::KHONG_LOI;
    }
    const bool nangCao = phongChoi.van.luat.nangCao;
    if (code == Loi::KHONG_LOI || nangCao) {
        phongChoi.cancel(PhongChoi::TU_DANH);
        boUChia();
        choiBaiTuQuat(*chon, [this, chon] { danh(*chon); });
        if (code == Loi::KHONG_LOI) {
            return;
        }
        // The discard checks give none of the treo tranh codes; the message of the round's
        // result (sLoi) is a take's.
        isBao = true;
    }
    baoLoi(code);
}

void NguoiChoi::onClikDuoi() {
    phongChoi.cancel(PhongChoi::TU_DUOI);
    duoi();
}

void NguoiChoi::onClikChiu() {
    phongChoi.cancel(PhongChoi::TU_BO_CHIU);
    try {
        Bai* moi = phongChoi.van.baiBoc ? phongChoi.baiBoc() : phongChoi.baiCuaTren();
        if (moi && moi->card() && dsBaiTay && KiemTra::sttChiu(*moi->card(), lBaiTrenTay) >= 0) {
            const Card card = *moi->card();
            std::array<Bai*, 3> ba{};
            for (Bai*& b : ba) {
                b = dsBaiTay->removeBai(card);
            }
            if (!ba[0] || !ba[1] || !ba[2]) {
                // The fan is out of step with the hand: put back what was taken, claim nothing.
                for (Bai* b : ba) {
                    if (b) {
                        dsBaiTay->themBai(*b, false);
                    }
                }
                dsBaiTay->xoeQuat();
                phongChoi.dichVu.log.error("onClikChiu: quat thieu bai chiu");
                return;
            }
            try {
                chiu(*moi, *ba[0], *ba[1], *ba[2]);
            } catch (const std::exception& e) {
                phongChoi.dichVu.log.error(std::string("Chiu loi: ") + e.what());
            }
            dsBaiTay->xoeQuat();
            boChon();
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
}

void NguoiChoi::onClickU() {
    phongChoi.nguoiChoiU();
}

void NguoiChoi::onClickHuy() {
    phongChoi.nguoiChoiHuy();
}

// --- Automatic moves ---------------------------------------------------------------------------

void NguoiChoi::tuDanh() {
    if (lBaiTrenTay.empty()) {
        return;
    }
    Bai* chon = baiDuocChon();
    Card* card = chonBaiTuDanh(chon ? chon->card() : nullptr);
    if (!card) {
        return;
    }
    phongChoi.cancel(PhongChoi::TU_DANH);
    boUChia();
    Bai* view = dsBaiTay ? dsBaiTay->getBai(*card) : nullptr;
    if (!view) {
        phongChoi.dichVu.log.error("NguoiChoi.tuDanh: quat khong co bai danh");
        tudongDanh(*card);
        return;
    }
    choiBaiTuQuat(*view, [this, view] { danh(*view); });
}

void NguoiChoi::tuDuoi() {
    duoi();
}

void NguoiChoi::tuBocNoc() {
    bocNoc();
}

// --- Helpers -----------------------------------------------------------------------------------

template <class Choi> void NguoiChoi::choiBaiTuQuat(Bai& view, Choi choi) {
    // Out of the fan before the move is reported: the table then finds the fan and the hand
    // holding the same cards.
    if (dsBaiTay) {
        dsBaiTay->removeBai(view);
    }
    choi();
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

void NguoiChoi::ghiLoiAn(int code) {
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

void NguoiChoi::baoLoi(int code) {
    const std::string_view thongBao = Loi::ten(code);
    if (phongChoi.thongBao) {
        phongChoi.thongBao->hienThongBao(thongBao, THOI_GIAN_LOI);
    }
    phongChoi.dichVu.log.info(thongBao);
}

void NguoiChoi::boUChia() {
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
