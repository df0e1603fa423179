// The turn cycle: the turn sequence, the table's side of each move, the computer's take attempt,
// the human's automatic moves and the resume after the human lets a claim or a win go.

#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

#include <utility>

namespace chan {

namespace {

bool laCai(const ChoNgoi& cho) {
    return cho.lBaiTrenTay.size() == ChoNgoi::SO_BAI_CAI;
}

} // namespace

platform::Sequence PhongChoi::DoiDanh() {
    nguoiDanhTiep();
    ChoNgoi& cho = *nguoiDangDanh();
    if (!cho.isMay) {
        if (laCai(cho)) {
            henTuDong(TU_DANH, DOI_TU_DANH_CAI);
            moNuoc(NuocDi::Loai::Danh, true);
            moNuoc(NuocDi::Loai::Boc, false);
            moNuoc(NuocDi::Loai::An, false);
        } else {
            henTuDong(TU_BOC, DOI_TU_DONG);
            moNuoc(NuocDi::Loai::An, !cho.isBao);
            moNuoc(NuocDi::Loai::Boc, true);
            moNuoc(NuocDi::Loai::Danh, false);
        }
        van.roi(GiaiDoan::TraCuaBoc);
        co_return;
    }

    AnHienTatCaNutNguoiChoi(false);
    // After every wait: the seat must still hold the turn and nothing may have held the round
    // (the flags say a claim, an offer or the end came in between).
    auto conLuot = [this, &cho] { return nguoiDangDanh() == &cho && !isKetThucVan(); };
    if (laCai(cho)) {
        co_await wait(DOI_DANH);
        if (conLuot() && !isTraCua()) {
            mayDanh();
        }
        co_return;
    }
    co_await wait(DOI_LUOT_MOI);
    if (!conLuot() || isTraCua() || isDangTraCua()) {
        co_return;
    }
    if (kiemTraAn()) {
        if (isKetThucVan()) {
            co_return;
        }
        co_await wait(DOI_DANH);
        if (conLuot() && !isTraCua() && cho.trangThai == ChoNgoi::AN) {
            mayDanh();
        }
        co_return;
    }
    cho.bocNoc();
    co_await wait(DOI_DANH);
    if (!conLuot() || isTraCua() || isDangTraCua() || van.doiChiuU || !van.baiBoc) {
        co_return;
    }
    if (kiemTraAn()) {
        if (!isKetThucVan()) {
            co_await wait(DOI_DANH);
            if (conLuot() && !isTraCua() && cho.trangThai == ChoNgoi::AN) {
                mayDanh();
            }
        }
    } else {
        cho.duoi();
    }
}

bool PhongChoi::mayDanh() {
    return nguoiDangDanh() ? nguoiDangDanh()->tinhDanh() : false;
}

bool PhongChoi::kiemTraAn() {
    Card* moi = van.baiCuaTren ? van.baiCuaTren : van.baiBoc;
    if (!moi || !nguoiDangDanh()) {
        return false;
    }
    Card* tay = nguoiDangDanh()->tinhAn(*moi, van.baiBoc != nullptr);
    if (!tay) {
        return false;
    }
    start(nguoiDangDanh()->tudongAn(tay, moi));
    return true;
}

void PhongChoi::Boc(ChoNgoi& nguoiBoc, Card& card) {
    nguoiDangDanh()->chon(true, 0.0f);
    van.dem(card);
    moNuoc(NuocDi::Loai::Chiu, false);
    van.baiBoc = &card;
    van.baiCuaTren = nullptr;
    van.hangChua = viTri(nguoiBoc);
    if (!nguoiDangDanh()->isMay) {
        moNuoc(NuocDi::Loai::Danh, false);
        moNuoc(NuocDi::Loai::Duoi, true);
        moNuoc(NuocDi::Loai::Boc, false);
        henTuDong(TU_DUOI, DOI_TU_DONG);
    }
    if (kiemTraUTatCa(card)) {
        return;
    }
    kiemTraChiu();
    // Tested whatever the claim check found: the last card of the stock is never drawn.
    if (bobai_.soBaiConLai() <= 1) {
        start(Hoa());
    }
}

bool PhongChoi::Danh(ChoNgoi& nguoiDanh_, Card& card) {
    phatAm(AUDIO_DANH.front());
    van.dem(card);
    const bool traCua = isTraCua() && !isDangTraCua();
    const ChoNgoi* nguoiDanh = traCua && nguoiDangChiu() ? nguoiDangChiu() : nguoiDangDanh();
    if (nguoiDanh && !nguoiDanh->isMay) {
        // The human has played his card: nothing of his may stay pressable while the table
        // decides what comes next, or a second tap would discard again out of turn.
        AnHienTatCaNutNguoiChoi(false);
    }
    if (traCua) {
        return traCuaDanh(card);
    }
    van.hangChua = viTri(nguoiDanh_);
    van.baiCuaTren = &card;
    if (kiemTraChiu()) {
        return true;
    }
    van.traoLuot = true;
    return false;
}

void PhongChoi::An() {
    if (dichVu.random.range(0, 6) >= 3) {
        phatAmNgauNhien(AUDIO_AN);
    }
    nguoiDangDanh()->chon(true, 0.0f);
    if (dsDiem) {
        dsDiem->hide();
    }
    if (lblLuat) {
        lblLuat->hide();
    }
    moNuoc(NuocDi::Loai::Chiu, false);
    dongMoiChiu();
    if (!nguoiDangDanh()->isMay) {
        moNuoc(NuocDi::Loai::Duoi, false);
        moNuoc(NuocDi::Loai::Boc, false);
        moNuoc(NuocDi::Loai::An, false);
        moNuoc(NuocDi::Loai::Danh, true);
        henTuDong(TU_DANH, DOI_TU_DONG);
    }
    van.baiBoc = nullptr;
    van.baiCuaTren = nullptr;
}

void PhongChoi::Duoi() {
    if (dichVu.random.range(0, 6) >= 3) {
        phatAmNgauNhien(AUDIO_DUOI);
    }
    moNuoc(NuocDi::Loai::Chiu, false);
    van.baiCuaTren = std::exchange(van.baiBoc, nullptr);
    dongMoiChiu();
    if (!nguoiDangDanh()->isMay) {
        // The turn is over: the take and draw buttons go too, not only at the next hand-over.
        moNuoc(NuocDi::Loai::Duoi, false);
        moNuoc(NuocDi::Loai::Danh, false);
        moNuoc(NuocDi::Loai::An, false);
        moNuoc(NuocDi::Loai::Boc, false);
    }
    van.traoLuot = true;
}

void PhongChoi::dongMoiChiu() {
    // The current seat has answered the card on offer with a take or a pass. A return discard
    // that stood in for its drawn card is answered too: left set, the flag would stop every
    // later turn sequence at its first step.
    van.roi(GiaiDoan::TraCuaBoc);
    // A claim offered to the human on that card (his own drawn card, or the return discard in
    // its place) closes with it: the card is no longer on offer, so neither is the claim.
    if (!van.doiChiuU) {
        return;
    }
    van.doiChiuU = false;
    moNuoc(NuocDi::Loai::Chiu, false);
    moNuoc(NuocDi::Loai::Huy, false);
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
    if (van.mo(NuocDi::Loai::U)) {
        return;
    }
    ChoNgoi& nguoi = nguoiChoi();
    // Only a discard the human owes: holding 20 cards with the taken ones, after a take, a
    // claim or as the dealer, in his own turn or as the claimer. A late call must never discard
    // a second card, nor one in another seat's turn.
    const bool denLuot = nguoiDangDanh() == &nguoi || (isTraCua() && nguoiDangChiu() == &nguoi);
    if (!denLuot || nguoi.lBaiTrenTay.empty() || isKetThucVan() ||
        nguoi.lBaiTrenTay.size() + nguoi.lBaiAn.size() != ChoNgoi::SO_BAI_CAI) {
        return;
    }
    nguoi.tuDanh();
}

void PhongChoi::tuBoc() {
    if (nguoiDangDanh() != &nguoiChoi() || isKetThucVan()) {
        return;
    }
    nguoiChoi().bocNoc();
}

void PhongChoi::tuDuoi() {
    if (nguoiDangDanh() != &nguoiChoi() || isKetThucVan() || !van.baiBoc) {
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
    const int soVanNay = van.soVan();
    ChoNgoi* cho = nguoiDangDanh();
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
    const Card* boc = van.baiBoc;
    const Card* tren = van.baiCuaTren;
    co_await wait(DOI_DANH);
    if (soVanNay != van.soVan() || van.daXongVan() || nguoiDangDanh() != cho ||
        cho->trangThai != trangThai || van.baiBoc != boc || van.baiCuaTren != tren) {
        co_return;
    }
    if (!cho->isMay) {
        cho->chon(true, 0.0f);
    }
    van.roi(GiaiDoan::NoTraCua);
    van.roi(GiaiDoan::MoiU);
    van.doiChiuU = false;
    van.roi(GiaiDoan::TraCuaBoc);

    // A win let go on the drawn card stopped the draw before its claim check and its stock
    // test. A computer seat holding three copies may claim it as after any draw (the human's
    // own claim of it is the win he has just let go); then the last card of the stock is never
    // drawn, so the round is a draw now, whatever the claim check found.
    const bool chiu = sauBoUBoc && van.baiBoc && kiemTraChiu(false);
    if (van.baiBoc && bobai_.soBaiConLai() <= 1) {
        start(Hoa());
        co_return;
    }
    if (chiu) {
        co_return;
    }

    if (!cho->isMay) {
        if (laCai(*cho)) {
            henTuDong(TU_DANH, DOI_TU_DONG);
            moNuoc(NuocDi::Loai::Danh, true);
        } else if (van.baiBoc) {
            henTuDong(TU_DUOI, DOI_TU_DONG);
            moNuoc(NuocDi::Loai::Duoi, true);
            moNuoc(NuocDi::Loai::An, !cho->isBao);
        } else {
            // The claim let go was of the human's own discard: his turn is over, it passes on
            // as after a discard nobody claims.
            van.dangChiu = Van::KHONG_AI;
            van.traoLuot = true;
        }
        co_return;
    }

    if (laCai(*cho)) {
        if (!mayDanh()) {
            van.traoLuot = true;
        }
        co_return;
    }
    if (!van.baiBoc) {
        // A claim of the current seat's discard was let go: the discard stands, and the turn
        // passes as after a discard nobody claims.
        van.dangChiu = Van::KHONG_AI;
        van.traoLuot = true;
        co_return;
    }
    if (kiemTraAn()) {
        if (!isKetThucVan()) {
            mayDanh();
        }
        co_return;
    }
    co_await wait(DOI_DUOI);
    if (soVanNay != van.soVan() || nguoiDangDanh() != cho || isKetThucVan() || isTraCua() ||
        van.doiChiuU || !van.baiBoc) {
        co_return;
    }
    cho->duoi();
}

} // namespace chan
