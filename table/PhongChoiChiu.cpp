// Claims, wins and the end of a round.

#include "cards/BanSaoBai.h"
#include "rules/KiemTra.h"
#include "rules/KiemTraU.h"
#include "table/PhongChoi.h"
#include "widgets/HangSo.h"

#include <algorithm>

namespace chan {

// --- Claims ------------------------------------------------------------------------------------

bool PhongChoi::kiemTraChiu(bool nguoiChoiCo) {
    Card* moi = van.baiCuaTren ? van.baiCuaTren : van.baiBoc;
    if (!moi) {
        return false;
    }
    const Card& card = *moi;
    for (int i = 1; i < 4; ++i) {
        ChoNgoi& may = choNgoi(i);
        if (KiemTra::sttChiu(card, may.lBaiTrenTay) >= 0) {
            may.start(may.chiu(moi));
            return true;
        }
    }
    ChoNgoi& nguoi = nguoiChoi();
    if (!nguoiChoiCo || nguoi.isBao) {
        return false;
    }
    if (KiemTra::sttChiu(card, nguoi.lBaiTrenTay) < 0) {
        return false;
    }
    if (tuyChon(HangSo::KEY_DUNG, HangSo::MAC_DINH_DUNG)) {
        dichVu.vibration.vibrate();
    }
    moNuoc(NuocDi::Loai::Danh, false);
    if (nguoiDangDanh()) {
        nguoiDangDanh()->chon(false, 0.0f);
    }
    if (tuyChon(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH)) {
        cancel(TU_DUOI);
        henTuDong(TU_BO_CHIU, DOI_TU_DONG);
        nguoi.chon(true, 0.0f);
    }
    moNuoc(NuocDi::Loai::Chiu, true);
    moNuoc(NuocDi::Loai::Huy, true);
    van.doiChiuU = true;
    return true;
}

bool PhongChoi::isChiuCuaTren(std::string_view sTenChiu, std::string_view sTenBiChiu) {
    dichVu.log.info(std::string(sTenChiu) + " ---  bi chiu=" + std::string(sTenBiChiu));
    return (sTenChiu == NGUOI_CHOI && sTenBiChiu == TEN_3) ||
           (sTenChiu == TEN_1 && sTenBiChiu == NGUOI_CHOI) ||
           (sTenChiu == TEN_2 && sTenBiChiu == TEN_1) || (sTenChiu == TEN_3 && sTenBiChiu == TEN_2);
}

void PhongChoi::Chiu(ChoNgoi& nguoiChiu) {
    dichVu.log.info("--------------------------------chiu");
    moNuoc(NuocDi::Loai::Chiu, false);
    van.roi(GiaiDoan::TraCuaBoc);
    van.chuyen(GiaiDoan::NoTraCua);
    van.dangChiu = viTri(nguoiChiu);
    if (nguoiDangDanh() && isChiuCuaTren(nguoiChiu.Ten, nguoiDangDanh()->Ten) && !van.baiBoc) {
        dichVu.log.info("chiu cua tren");
        dichVu.log.info("chiu bai danh");
        van.roi(GiaiDoan::NoTraCua);
        nguoiDanhTiep();
    }
    if (nguoiDangDanh() && !nguoiDangDanh()->isMay) {
        cancel(TU_DUOI);
    }
    // Whoever claims, the human has nothing to press until the claimer's return discard. After
    // an upper-seat claim of the human's discard the turn is no longer his, and buttons left
    // shown would let him discard again out of turn.
    AnHienTatCaNutNguoiChoi(false);
    if (nguoiDangDanh()) {
        nguoiDangDanh()->chon(false, 0.0f);
    }
    nguoiChiu.chon(true, 0.0f);
}

// --- Wins --------------------------------------------------------------------------------------

bool PhongChoi::kiemTraUTatCa(Card& card) {
    van.cardU = &card;
    const int dau = nguoiDangDanh() ? viTri(*nguoiDangDanh()) : 0;
    for (int k = 0; k < 4; ++k) {
        if (kiemTraU(choNgoi((dau + k) % 4))) {
            return true;
        }
    }
    return false;
}

bool PhongChoi::kiemTraU(ChoNgoi& may) {
    if (!van.cardU) {
        return false;
    }
    // Every draw tests every seat, so the trial arrangement is kept for the hands that can win:
    // the drawn card must group with a hand card of its rank (the taken groups are closed), and
    // the cards must make ten groups. A hand failing either cannot win on the card: the same
    // answer, without the trial.
    const bool cungHang = std::any_of(may.lBaiTrenTay.begin(), may.lBaiTrenTay.end(),
                                      [this](const Card* c) { return c->so == van.cardU->so; });
    if (!cungHang || !KiemTraU::duMuoiNhom(may.lBaiTrenTay, may.lBaiAn, *van.cardU)) {
        return false;
    }
    const bool nangCao = van.luat.nangCao;
    bool isChi = van.cardU->so == Giatri::CHI_CHI;
    if (!may.isMay) {
        isChi = isChi && !nangCao;
    }
    if (KiemTraU::kiemTraU(may.lBaiTrenTay, may.lBaiAn, van.cardU, isChi) < 0) {
        return false;
    }
    if (may.isMay) {
        if (!van.luat.u411 || iDiemU(may, *van.cardU) > TongKeNguoiChoi::DIEM_TOI_DA_4_11) {
            van.nguoiBocCai = viTri(may);
            start(uBai(&may, van.cardU));
            return true;
        }
        may.isBoU = true;
        return false;
    }
    if (may.isBoU && !nangCao) {
        return false;
    }
    if (tuyChon(HangSo::KEY_DUNG, HangSo::MAC_DINH_DUNG)) {
        dichVu.vibration.vibrate();
    }
    van.nguoiBocCai = 0;
    if (nguoiDangDanh()) {
        nguoiDangDanh()->chon(false, 0.0f);
    }
    // While the win is on offer the round is held: a take or a pass now would hand the turn on
    // behind the hold, and nothing would ever pick it up again.
    moNuoc(NuocDi::Loai::An, false);
    moNuoc(NuocDi::Loai::Duoi, false);
    moNuoc(NuocDi::Loai::Boc, false);
    moNuoc(NuocDi::Loai::Danh, false);
    if (van.luat.u411) {
        moNuoc(NuocDi::Loai::Huy, true);
        van.doiChiuU = true;
    }
    if (tuyChon(HangSo::KEY_NGHI_NHANH, HangSo::MAC_DINH_NGHI_NHANH)) {
        cancel(TU_DUOI);
        henTuDong(TU_U, DOI_TU_DONG);
        may.chon(true, 0.0f);
    }
    moNuoc(NuocDi::Loai::U, true);
    van.chuyen(GiaiDoan::MoiU);
    return true;
}

void PhongChoi::tinhThang(ChoNgoi& may, DsBai& H, DsBai& T, TongKeNguoiChoi& tk, Card* card,
                          bool thu, DsBai* W) const {
    if (card) {
        const int n = KiemTra::coChan(*card, H);
        if (n == 1) {
            auto it = std::find_if(H.begin(), H.end(),
                                   [card](const Card* c) { return c->cungGiaTri(*card); });
            Card* tay = *it;
            if (W) {
                W->push_back(card);
                W->push_back(tay);
            }
            T.push_back(card);
            T.push_back(tay);
            tk.isDkBachThu = !isBaDau(*card, H);
            H.erase(it);
            // A card taken out of a near-pair leaves the groups after it misaligned.
            KiemTra::sapXepTinhU(H);
            // A pair taken a second time is a bòn, and completing one is Ù bòn; the trial forgets
            // the pair again and does not count the bòn twice.
            const std::string khoa = TongKeNguoiChoi::khoaChan(*card);
            if (tk.addChan(khoa)) {
                tk.isUBon = true;
                if (!thu) {
                    tk.iSoAnBon += 1;
                }
            }
            if (thu) {
                tk.removeChan(khoa);
            }
        } else if (n == 3) {
            DsBai ba;
            for (auto it = H.begin(); it != H.end();) {
                if ((*it)->cungGiaTri(*card) && ba.size() < 3) {
                    ba.push_back(*it);
                    it = H.erase(it);
                } else {
                    ++it;
                }
            }
            KiemTra::sapXepTinhU(H);
            if (W) {
                W->push_back(card);
                W->insert(W->end(), ba.begin(), ba.end());
            }
            T.push_back(card);
            T.insert(T.end(), ba.begin(), ba.end());
            if (!thu) {
                tk.iSoChiu += 1;
            }
            tk.isChiuU = true;
        } else if (!H.empty()) {
            Card* h = H.back();
            if (W) {
                W->push_back(h);
                W->push_back(card);
            }
            T.push_back(h);
            H.pop_back();
            T.push_back(card);
            tk.isDkBachThu = false;
        }
        tk.cardAnCuoi = *card;
    }
    tk.isDiaU = bobai_.soBaiConLai() > 21;
    if (may.trangThai == ChoNgoi::BOC_BAI) {
        tk.isChi = true;
    }
    KiemTraU::kiemTraCacCuoc(H, T, tk);
}

int PhongChoi::iDiemU(ChoNgoi& may, Card& _card) {
    // Everything on copies, the tally included: a win turned down must leave the seat's own
    // tally as it was, or a later win could count combinations this hand never held.
    BanSaoBai H(may.lBaiTrenTay);
    BanSaoBai T(may.lBaiAn);
    TongKeNguoiChoi tk = may.thongKe;
    tinhThang(may, H.ds(), T.ds(), tk, &_card, true, nullptr);
    return tk.iDiem();
}

platform::Sequence PhongChoi::uBai(ChoNgoi* may, Card* _card) {
    const int soVanNay = van.soVan();
    // The win holds the round from now on: nothing may move during the wait below.
    van.chuyen(GiaiDoan::DangU);
    van.nguoiThang = viTri(*may);
    AnHienTatCaNutNguoiChoi(false);
    cancel(TU_BOC);
    cancel(TU_DUOI);
    cancel(TU_DANH);
    DsBai W;
    tinhThang(*may, may->lBaiTrenTay, may->lBaiAn, may->thongKe, _card, false, &W);
    co_await wait(DOI_U_BAI);
    if (soVanNay != van.soVan()) {
        co_return;
    }
    start(ChienThang(may, std::move(W)));
    for (int i = 1; i < 4; ++i) {
        choNgoi(i).thongKe.isThong = false;
    }
    if (may->isMay) {
        may->thongKe.isThong = true;
        nguoiChoi().thongKe.isThong = false;
    }
}

int PhongChoi::iDiemUNguoiChoi() {
    ChoNgoi& nguoi = nguoiChoi();
    return van.cardU ? iDiemU(nguoi, *van.cardU) : nguoi.thongKe.iDiem();
}

void PhongChoi::tuU() {
    dichVu.log.info("tuU");
    // Under the 4-11 rule a win of 3 points or fewer is fined at the declaration: like the
    // computer seats, the automatic move turns it down instead, as the cancel button does.
    if (van.luat.u411 && iDiemUNguoiChoi() <= TongKeNguoiChoi::DIEM_TOI_DA_4_11) {
        nguoiChoiHuy();
        return;
    }
    nguoiChoiU();
}

void PhongChoi::nguoiChoiU() {
    cancel(TU_DUOI);
    cancel(TU_U);
    cancel(TU_DANH);
    AnHienTatCaNutNguoiChoi(false);
    van.nguoiBocCai = 0;
    start(uBai(&nguoiChoi(), van.cardU));
}

void PhongChoi::nguoiChoiHuy() {
    cancel(TU_U);
    cancel(TU_DANH);
    cancel(TU_BO_CHIU);
    ChoNgoi& nguoi = nguoiChoi();
    nguoi.chon(false, 0.0f);
    const bool boU = van.mo(NuocDi::Loai::U);
    if (boU) {
        nguoi.isBoU = true;
        nguoi.isUBao = true;
        nguoi.isUBaoPhat8D2N = true;
        nguoi.sLoi = "Bỏ ù";
    }
    AnHienTatCaNutNguoiChoi(false);
    const bool sauBoUBoc = boU && van.baiBoc;
    schedule(std::string(CHOI_TIEP), DOI_CHOI_TIEP,
             [this, sauBoUBoc] { start(choiTiep(sauBoUBoc)); });
}

bool PhongChoi::isBaDau(const Card& cardChon, const DsBai& listBai) {
    struct Muc {
        int chat;
        bool chuyen;
    };
    std::vector<Muc> L;
    for (const Card* c : listBai) {
        if (c->so == cardChon.so) {
            L.push_back({c->chat, false});
        }
    }
    if (L.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < L.size(); ++i) {
        if (L[i].chuyen) {
            continue;
        }
        for (std::size_t j = i + 1; j < L.size(); ++j) {
            if (!L[j].chuyen && L[j].chat == L[i].chat) {
                L[i].chuyen = true;
                L[j].chuyen = true;
                break;
            }
        }
    }
    return std::count_if(L.begin(), L.end(), [](const Muc& m) { return !m.chuyen; }) == 3;
}

// --- End of a round ----------------------------------------------------------------------------

void PhongChoi::batDauChienThang(ChoNgoi& choNgoi, DsBai listU) {
    start(ChienThang(&choNgoi, std::move(listU)));
}

platform::Sequence PhongChoi::ChienThang(ChoNgoi* choNgoi, DsBai listU) {
    van.nguoiThang = viTri(*choNgoi);
    phatAmNgauNhien(AUDIO_U);
    cancelAll();
    ketThucVan();
    van.phat({.loai = SuKienVan::Loai::U, .cho = viTri(*choNgoi), .bai = listU});
    // Paid before uBai moves the winning-streak marks, which count in the winner's points.
    std::optional<KetQuaVan> daTra;
    if (choNgoi->isMay) {
        daTra = traDiemMayU(*choNgoi);
    }
    if (endGame) {
        endGame->hienKetThucVan(*choNgoi, listU, daTra ? &*daTra : nullptr);
    }
    co_await wait(DOI_KET_THUC);
}

platform::Sequence PhongChoi::Hoa() {
    cancelAll();
    ketThucVan();
    van.phat({.loai = SuKienVan::Loai::Hoa});
    thongBao->hienThongBao(VAN_HOA, THOI_GIAN_HOA);
    AnalyticsEvent("Hoa", "U");
    co_await wait(DOI_KET_THUC);
}

void PhongChoi::Phat() {
    cancelAll();
    ketThucVan();
}

void PhongChoi::ketThucVan() {
    for (int i = 0; i < 4; ++i) {
        choNgoi(i).chon(false, 0.0f);
    }
    hienNut(btDsCuoc, false);
    if (cacNutBatDauGame) {
        cacNutBatDauGame->show();
    }
    for (auto& xem : lbeXem) {
        if (xem) {
            xem->show();
        }
    }
    for (int i = 1; i < 4; ++i) {
        if (choNgoi(i).ten) {
            choNgoi(i).ten->hide();
        }
    }
    if (dsDiem) {
        dsDiem->show();
    }
    if (lblLuat) {
        lblLuat->show();
    }
    AnHienTatCaNutNguoiChoi(false);
    van.traoLuot = false;
    van.chuyen(GiaiDoan::XongVan);
}

platform::Sequence PhongChoi::KetThucChoi() {
    co_await wait(DOI_VAN_MOI);
    van.traoLuot = true;
}

void PhongChoi::AnalyticsEvent(std::string_view /*name*/, std::string_view /*sevent*/) {}

} // namespace chan
