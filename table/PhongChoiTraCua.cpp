// Return discards: the discard a claimer owes goes back where the claimed card came from.

#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

namespace chan {

void PhongChoi::kichHoatDanhTraCua() {
    moNuoc(NuocDi::Loai::Duoi, false);
    moNuoc(NuocDi::Loai::Danh, true);
    moNuoc(NuocDi::Loai::Huy, false);
    henTuDong(TU_DANH, DOI_TU_DONG);
    nguoiChoi().chon(true, 0.0f);
}

void PhongChoi::TraCua(Card& card) {
    ChoNgoi* chiu = nguoiDangChiu() ? nguoiDangChiu() : nguoiDangDanh();
    if (!chiu || !nguoiDangDanh()) {
        dichVu.log.error("PhongChoi.TraCua: khong co nguoi chiu");
        return;
    }
    // Into the row of seat `hang` (its view follows the event).
    auto dat = [this, chiu, &card](int hang) {
        if (hang == Van::KHONG_AI) {
            return;
        }
        van.hienThem(hang, &card);
        van.phat(
            {.loai = SuKienVan::Loai::TraCua, .cho = viTri(*chiu), .bai = {&card}, .toi = hang});
    };
    if (!chiu->isMay) {
        dat(nguoiDangDanh()->isMay ? van.hangChua : 0);
        return;
    }
    dat(chiu->Ten == nguoiDangDanh()->Ten ? viTri(*chiu) : van.hangChua);
    if (!nguoiDangDanh()->isMay) {
        ChoNgoi& nguoi = *nguoiDangDanh();
        moNuoc(NuocDi::Loai::Boc, false);
        if (nguoi.trangThai == ChoNgoi::BOC_BAI) {
            henTuDong(TU_DUOI, DOI_TU_DONG);
            moNuoc(NuocDi::Loai::An, !nguoi.isBao);
            moNuoc(NuocDi::Loai::Duoi, true);
        }
    }
}

bool PhongChoi::traCuaDanh(Card& card) {
    ChoNgoi* chiu = nguoiDangChiu() ? nguoiDangChiu() : nguoiDangDanh();
    chiu->chon(false, 0.0f);
    nguoiDangDanh()->chon(true, 0.0f);
    const bool laHienTai = chiu == nguoiDangDanh();
    // The return discard becomes the discard on offer; the turn passes unless it is claimed.
    auto thanhBaiDanh = [this, &card] {
        van.baiCuaTren = &card;
        van.roi(GiaiDoan::NoTraCua);
        if (kiemTraChiu()) {
            return true;
        }
        van.traoLuot = true;
        van.dangChiu = Van::KHONG_AI;
        return false;
    };
    // The return discard stands in for the current seat's drawn card.
    auto thanhBaiBoc = [this, &card] {
        van.baiBoc = &card;
        van.roi(GiaiDoan::NoTraCua);
        start(TraCuaBoc());
        return false;
    };

    if (chiu->isMay) {
        if (van.baiBoc && !laHienTai) {
            return thanhBaiBoc();
        }
        if (van.baiBoc) {
            van.baiBoc = nullptr;
            thanhBaiDanh();
            return false;
        }
        return thanhBaiDanh();
    }

    AnHienTatCaNutNguoiChoi(false);
    van.doiChiuU = false;
    if (!van.baiBoc) {
        return thanhBaiDanh();
    }
    if (laHienTai) {
        // The human claimed the card he drew: his return discard is not offered for a claim.
        van.baiBoc = nullptr;
        van.baiCuaTren = &card;
        van.roi(GiaiDoan::NoTraCua);
        van.traoLuot = true;
        van.dangChiu = Van::KHONG_AI;
        return false;
    }
    return thanhBaiBoc();
}

platform::Sequence PhongChoi::TraCuaBoc() {
    const int soVanNay = van.soVan();
    ChoNgoi* cho = nguoiDangDanh();
    const Card* traCua = van.baiBoc;
    van.roi(GiaiDoan::NoTraCua);
    van.chuyen(GiaiDoan::TraCuaBoc);
    co_await wait(DOI_TRA_CUA);
    if (soVanNay != van.soVan() || van.daXongVan()) {
        co_return;
    }
    // Answered meanwhile (the human took or passed it with the buttons the offer showed).
    if (!traCua || van.baiBoc != traCua || nguoiDangDanh() != cho) {
        van.roi(GiaiDoan::TraCuaBoc);
        co_return;
    }
    if (kiemTraChiu()) {
        co_return;
    }
    bool r = false;
    if (cho->isMay) {
        if (kiemTraAn()) {
            if (!isKetThucVan()) {
                r = mayDanh();
            }
        } else {
            co_await wait(DOI_DUOI);
            if (soVanNay != van.soVan() || van.daXongVan()) {
                co_return;
            }
            if (van.baiBoc != traCua || nguoiDangDanh() != cho || isTraCua() || van.doiChiuU) {
                van.roi(GiaiDoan::TraCuaBoc);
                co_return;
            }
            cho->duoi();
        }
    }
    van.roi(GiaiDoan::TraCuaBoc);
    if (cho->isMay && !r) {
        van.traoLuot = true;
        van.dangChiu = Van::KHONG_AI;
    }
}

} // namespace chan
