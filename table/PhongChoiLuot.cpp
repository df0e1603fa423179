// The turn cycle: the turn sequence, the table's side of each move, the computer's take attempt,
// the human's automatic moves and the resume after the human lets a claim or a win go.

#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

namespace chan {

namespace {

bool laCai(const ChoNgoi& cho) {
    return cho.lBaiTrenTay.size() == ChoNgoi::SO_BAI_CAI;
}

} // namespace

platform::Sequence PhongChoi::DoiDanh() {
    nguoiDanhTiep();
    ChoNgoi& cho = *nguoiDangDanh;
    if (!cho.isMay) {
        if (laCai(cho)) {
            henTuDong(TU_DANH, DOI_TU_DANH_CAI);
            hienNut(btDanh, true);
            hienNut(btBoc, false);
            hienNut(btAn, false);
        } else {
            henTuDong(TU_BOC, DOI_TU_DONG);
            hienNut(btAn, !cho.isBao);
            hienNut(btBoc, true);
            hienNut(btDanh, false);
        }
        isDangTraCua = false;
        co_return;
    }

    AnHienTatCaNutNguoiChoi(false);
    // After every wait: the seat must still hold the turn and nothing may have held the round
    // (the flags say a claim, an offer or the end came in between).
    auto conLuot = [this, &cho] { return nguoiDangDanh == &cho && !isKetThucVan; };
    if (laCai(cho)) {
        co_await wait(DOI_DANH);
        if (conLuot() && !isTraCua) {
            mayDanh();
        }
        co_return;
    }
    co_await wait(DOI_LUOT_MOI);
    if (!conLuot() || isTraCua || isDangTraCua) {
        co_return;
    }
    if (kiemTraAn()) {
        if (isKetThucVan) {
            co_return;
        }
        co_await wait(DOI_DANH);
        if (conLuot() && !isTraCua && cho.trangThai == ChoNgoi::AN) {
            mayDanh();
        }
        co_return;
    }
    cho.bocNoc();
    co_await wait(DOI_DANH);
    if (!conLuot() || isTraCua || isDangTraCua || isDoiChiuU || !baiBoc) {
        co_return;
    }
    if (kiemTraAn()) {
        if (!isKetThucVan) {
            co_await wait(DOI_DANH);
            if (conLuot() && !isTraCua && cho.trangThai == ChoNgoi::AN) {
                mayDanh();
            }
        }
    } else {
        cho.duoi();
    }
}

bool PhongChoi::mayDanh() {
    return nguoiDangDanh ? nguoiDangDanh->tinhDanh() : false;
}

bool PhongChoi::kiemTraAn() {
    const platform::Ref<Bai> moi = baiCuaTren ? baiCuaTren : baiBoc;
    if (!moi || !moi->card() || !nguoiDangDanh) {
        return false;
    }
    Card* tay = nguoiDangDanh->tinhAn(*moi->card(), static_cast<bool>(baiBoc));
    if (!tay) {
        return false;
    }
    start(nguoiDangDanh->tudongAn(tay, moi));
    return true;
}

void PhongChoi::demBai(const Card& card) {
    if (iThuTu != 1 && iThuTu != 2) {
        return;
    }
    if (card.chat >= 0 && card.chat < 3 && card.so >= 0 && card.so < 11) {
        ++mangCacBaiDaDanh[static_cast<std::size_t>(card.chat)][static_cast<std::size_t>(card.so)];
    }
}

void PhongChoi::Boc(Bai& _bai, DanhSachBai& _dsBai) {
    nguoiDangDanh->chon(true, 0.0f);
    demBai(*_bai.card());
    hienNut(btChiu, false);
    if (baiCuaTren) {
        baiCuaTren->scaleBai(Bai::SCALE_MAY);
    }
    baiBoc = _bai;
    baiCuaTren.reset();
    dsChuaBaiVuadanh = _dsBai;
    if (lblSoCay) {
        lblSoCay->setText(std::to_string(bobai_.soBaiConLai()));
    }
    if (!nguoiDangDanh->isMay) {
        hienNut(btDanh, false);
        hienNut(btDuoi, true);
        hienNut(btBoc, false);
        henTuDong(TU_DUOI, DOI_TU_DONG);
    }
    if (kiemTraUTatCa(_bai)) {
        return;
    }
    kiemTraChiu();
    // Tested whatever the claim check found: the last card of the stock is never drawn.
    if (bobai_.soBaiConLai() <= 1) {
        start(Hoa());
    }
}

bool PhongChoi::Danh(Bai& _bai, DanhSachBai& _dsDanh) {
    phatAm(AUDIO_DANH.front());
    demBai(*_bai.card());
    const bool traCua = isTraCua && !isDangTraCua;
    const ChoNgoi* nguoiDanh = traCua && nguoiDangChiu ? nguoiDangChiu : nguoiDangDanh;
    if (nguoiDanh && !nguoiDanh->isMay) {
        // The human has played his card: nothing of his may stay pressable while the table
        // decides what comes next, or a second tap would discard again out of turn.
        AnHienTatCaNutNguoiChoi(false);
    }
    if (traCua) {
        return traCuaDanh(_bai);
    }
    dsChuaBaiVuadanh = _dsDanh;
    baiCuaTren = _bai;
    if (kiemTraChiu()) {
        return true;
    }
    isLuotTiep = true;
    return false;
}

void PhongChoi::An() {
    if (dichVu.random.range(0, 6) >= 3) {
        phatAmNgauNhien(AUDIO_AN);
    }
    nguoiDangDanh->chon(true, 0.0f);
    if (dsDiem) {
        dsDiem->hide();
    }
    if (lblLuat) {
        lblLuat->hide();
    }
    hienNut(btChiu, false);
    if (baiBoc) {
        nguoiDangDanh->biAn(*baiBoc, true);
    } else if (baiCuaTren && nguoiDanhTruoc) {
        nguoiDanhTruoc->biAn(*baiCuaTren, false);
    }
    dongMoiChiu();
    if (!nguoiDangDanh->isMay) {
        hienNut(btDuoi, false);
        hienNut(btBoc, false);
        hienNut(btAn, false);
        hienNut(btDanh, true);
        henTuDong(TU_DANH, DOI_TU_DONG);
    }
    baiBoc.reset();
    baiCuaTren.reset();
}

void PhongChoi::Duoi() {
    if (dichVu.random.range(0, 6) >= 3) {
        phatAmNgauNhien(AUDIO_DUOI);
    }
    hienNut(btChiu, false);
    baiCuaTren = baiBoc;
    baiBoc.reset();
    dongMoiChiu();
    if (!nguoiDangDanh->isMay) {
        // The turn is over: the take and draw buttons go too, not only at the next hand-over.
        hienNut(btDuoi, false);
        hienNut(btDanh, false);
        hienNut(btAn, false);
        hienNut(btBoc, false);
    }
    isLuotTiep = true;
}

void PhongChoi::dongMoiChiu() {
    // The current seat has answered the card on offer with a take or a pass. A return discard
    // that stood in for its drawn card is answered too: left set, the flag would stop every
    // later turn sequence at its first step.
    isDangTraCua = false;
    // A claim offered to the human on that card (his own drawn card, or the return discard in
    // its place) closes with it: the card is no longer on offer, so neither is the claim.
    if (!isDoiChiuU) {
        return;
    }
    isDoiChiuU = false;
    hienNut(btChiu, false);
    hienNut(btHuy, false);
    cancel(TU_BO_CHIU);
}

// --- Automatic moves ---------------------------------------------------------------------------

void PhongChoi::henTuDong(std::string_view ten, double giay) {
    if (!tuyChon(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH)) {
        return;
    }
    std::string name(ten);
    schedule(name, giay, [this, name] { chayTuDong(name); });
}

void PhongChoi::chayTuDong(std::string_view ten) {
    if (ten == TU_BOC) {
        tuBoc();
    } else if (ten == TU_DANH) {
        tuDanh();
    } else if (ten == TU_DUOI) {
        tuDuoi();
    } else if (ten == TU_BO_CHIU) {
        tuBoChiu();
    } else if (ten == TU_U) {
        tuU();
    }
}

void PhongChoi::tuDanh() {
    if (btU && btU->isShown()) {
        return;
    }
    ChoNgoi& nguoi = nguoiChoi();
    // Only a discard the human owes: holding 20 cards with the taken ones, after a take, a
    // claim or as the dealer, in his own turn or as the claimer. A late call must never discard
    // a second card, nor one in another seat's turn.
    const bool denLuot = nguoiDangDanh == &nguoi || (isTraCua && nguoiDangChiu == &nguoi);
    if (!denLuot || nguoi.lBaiTrenTay.empty() || isKetThucVan ||
        nguoi.lBaiTrenTay.size() + nguoi.lBaiAn.size() != ChoNgoi::SO_BAI_CAI) {
        return;
    }
    nguoi.tuDanh();
}

void PhongChoi::tuBoc() {
    if (nguoiDangDanh != &nguoiChoi() || isKetThucVan) {
        return;
    }
    nguoiChoi().bocNoc();
}

void PhongChoi::tuDuoi() {
    if (nguoiDangDanh != &nguoiChoi() || isKetThucVan || !baiBoc) {
        return;
    }
    nguoiChoi().duoi();
}

void PhongChoi::tuBoChiu() {
    dichVu.log.info("tuboChiu");
    // Every button goes, as with the cancel button: a take or a pass left shown during
    // choiTiep's wait would move the turn under it. choiTiep shows again the ones that apply.
    AnHienTatCaNutNguoiChoi(false);
    start(choiTiep());
}

platform::Sequence PhongChoi::choiTiep(bool sauBoUBoc) {
    const int van = soVan_;
    ChoNgoi* cho = nguoiDangDanh;
    if (!cho) {
        co_return;
    }
    if (cho->isMay) {
        cho->chon(true, 0.0f);
    }
    // What the steps below answer: the seat's move so far and the card on offer. A move made
    // during the wait has answered it already; acting on it again would hand the turn on from
    // a seat that still owes its discard.
    const int trangThai = cho->trangThai;
    const platform::Ref<Bai> boc = baiBoc;
    const platform::Ref<Bai> tren = baiCuaTren;
    co_await wait(DOI_DANH);
    if (van != soVan_ || daXongVan_ || nguoiDangDanh != cho || cho->trangThai != trangThai ||
        baiBoc != boc || baiCuaTren != tren) {
        co_return;
    }
    if (!cho->isMay) {
        cho->chon(true, 0.0f);
    }
    isTraCua = false;
    isKetThucVan = false;
    isDoiChiuU = false;
    isDangTraCua = false;

    // A win let go on the drawn card stopped the draw before its claim check and its stock
    // test. A computer seat holding three copies may claim it as after any draw (the human's
    // own claim of it is the win he has just let go); then the last card of the stock is never
    // drawn, so the round is a draw now, whatever the claim check found.
    const bool chiu = sauBoUBoc && baiBoc && kiemTraChiu(false);
    if (baiBoc && bobai_.soBaiConLai() <= 1) {
        start(Hoa());
        co_return;
    }
    if (chiu) {
        co_return;
    }

    if (!cho->isMay) {
        if (laCai(*cho)) {
            henTuDong(TU_DANH, DOI_TU_DONG);
            hienNut(btDanh, true);
        } else if (baiBoc) {
            henTuDong(TU_DUOI, DOI_TU_DONG);
            hienNut(btDuoi, true);
            hienNut(btAn, !cho->isBao);
        } else {
            // The claim let go was of the human's own discard: his turn is over, it passes on
            // as after a discard nobody claims.
            nguoiDangChiu = nullptr;
            isLuotTiep = true;
        }
        co_return;
    }

    if (laCai(*cho)) {
        if (!mayDanh()) {
            isLuotTiep = true;
        }
        co_return;
    }
    if (!baiBoc) {
        // A claim of the current seat's discard was let go: the discard stands, and the turn
        // passes as after a discard nobody claims.
        nguoiDangChiu = nullptr;
        isLuotTiep = true;
        co_return;
    }
    if (kiemTraAn()) {
        if (!isKetThucVan) {
            mayDanh();
        }
        co_return;
    }
    co_await wait(DOI_DUOI);
    if (van != soVan_ || nguoiDangDanh != cho || isKetThucVan || isTraCua || isDoiChiuU ||
        !baiBoc) {
        co_return;
    }
    cho->duoi();
}

} // namespace chan
