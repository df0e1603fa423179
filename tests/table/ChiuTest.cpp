// Claims: who is asked, the offer to the human, the upper-seat claim, the computer's claim
// sequence and its timing.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

TEST(Chiu, ADiscardOfWhichTheHumanHoldsThreeIsOfferedToHimUnlessReported) {
    struct Ca {
        bool isBao;
        bool dung;
    };
    for (const Ca& ca : {Ca{false, true}, Ca{false, false}, Ca{true, true}}) {
        BanThu t(TuyChonBan{.cachAn = KHONG_AN});
        t.datTuyChon(HangSo::KEY_DUNG, ca.dung);
        t.moBan(keBai(1, {"6n 6n 6n", "6n", "", ""}));
        t.may(1).danhTruoc = {bai("6n")};
        t.nguoi().isBao = ca.isBao;
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH);
        ASSERT_EQ(p.may1().lBaiDanh.size(), 1U);
        if (ca.isBao) {
            EXPECT_FALSE(p.isDoiChiuU());
            EXPECT_FALSE(t.hien(p.btChiu));
            EXPECT_EQ(viTri(p), 2) << "no claim: the turn passes";
            continue;
        }
        EXPECT_TRUE(p.isDoiChiuU());
        EXPECT_TRUE(t.hien(p.btChiu));
        EXPECT_TRUE(t.hien(p.btHuy));
        EXPECT_FALSE(t.hien(p.btDanh));
        EXPECT_EQ(t.vibration.count(), ca.dung ? 1 : 0);
        EXPECT_FALSE(p.isLuotTiep()) << "the turn waits for the human's answer";
        t.chay(60.0);
        EXPECT_EQ(viTri(p), 1) << "without quick play the offer waits";
    }
}

// "Bạn" claims a discard of "Chánh Tổng": not an upper-seat claim. The return discard goes to
// Chánh Tổng's row, stands as his discard, and the turn passes to Tri Huyện.
TEST(Chiu, HumanClaimOfALowerSeatsDiscardOwesAReturnDiscardInThatSeatsRow) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(1, {"6n 6n 6n 9v", "6n", "", ""}));
    t.may(1).danhTruoc = {bai("6n")};
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    t.bam(p.btChiu);
    EXPECT_TRUE(p.isTraCua());
    EXPECT_EQ(p.nguoiDangChiu(), &p.nguoiChoi());
    EXPECT_EQ(viTri(p), 1) << "the turn stays with Chánh Tổng";
    EXPECT_EQ(t.nguoi().lBaiAn.size(), 4U);
    EXPECT_EQ(t.nguoi().thongKe.iSoChiu, 1);
    EXPECT_EQ(t.nguoi().trangThai, ChoNgoi::CHIU);
    EXPECT_TRUE(p.may1().LBDanh().empty()) << "the claimed card left his row";
    EXPECT_TRUE(t.hien(p.btDanh));
    EXPECT_FALSE(t.hien(p.btHuy));
    EXPECT_FALSE(p.isDoiChiuU());
    t.chay(100.0);
    EXPECT_FALSE(p.isLuotTiep()) << "nothing moves before the return discard";
    danh(t, "9v");
    EXPECT_FALSE(p.isTraCua());
    EXPECT_EQ(p.nguoiDangChiu(), nullptr);
    ASSERT_EQ(p.may1().LBDanh().size(), 1U);
    EXPECT_TRUE(p.may1().LBDanh()[0]->cungGiaTri(bai("9v")));
    EXPECT_TRUE(t.nguoi().LBDanh().empty());
    EXPECT_TRUE(p.baiCuaTren()->card()->cungGiaTri(bai("9v")));
    t.chay(0.0);
    EXPECT_EQ(viTri(p), 2);
}

// "Bạn" claims a discard of "Lý Trưởng", his upper seat: the turn passes to him at once and his
// discard after the claim is ordinary, into his own row.
TEST(Chiu, UpperSeatClaimHandsTheTurnToTheClaimerAndItsDiscardIsOrdinary) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(3, {"6n 6n 6n 9v", "", "", "6n"}));
    t.may(3).danhTruoc = {bai("6n")};
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_TRUE(p.isDoiChiuU());
    t.bam(p.btChiu);
    EXPECT_FALSE(p.isTraCua());
    EXPECT_EQ(viTri(p), 0);
    EXPECT_TRUE(p.may3().LBDanh().empty());
    EXPECT_TRUE(t.log.contains("chiu cua tren"));
    danh(t, "9v");
    ASSERT_EQ(t.nguoi().LBDanh().size(), 1U);
    EXPECT_TRUE(t.nguoi().LBDanh()[0]->cungGiaTri(bai("9v")));
    t.chay(0.0);
    EXPECT_EQ(viTri(p), 1);
}

// A computer claim: announced at once, laid out 1 s later, its return discard 2 s after that.
TEST(Chiu, ComputerClaimLaysOutAfterOneSecondAndDiscardsTwoSecondsLater) {
    struct Ca {
        const char* ten;
        int cai; // who discards the claimed card
        int nguoiChiu;
        bool cuaTren; // the claimer sits right after the discarder
    };
    const Ca cac[] = {{"Tri Huyện claims Chánh Tổng's discard", 1, 2, true},
                      {"Lý Trưởng claims Chánh Tổng's discard", 1, 3, false},
                      {"Chánh Tổng claims the human's discard", 0, 1, true},
                      {"Tri Huyện claims the human's discard", 0, 2, false}};
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        std::array<std::string_view, 4> tay{"", "", "", ""};
        tay[static_cast<std::size_t>(ca.cai)] = "6n";
        tay[static_cast<std::size_t>(ca.nguoiChiu)] = "6n 6n 6n";
        BanThu t(TuyChonBan{.cachAn = KHONG_AN});
        t.moBan(keBai(ca.cai, tay));
        PhongChoi& p = t.p();
        ChoNgoi& chiu = p.choNgoi(ca.nguoiChiu);
        if (ca.cai == 0) {
            danh(t, "6n");
        } else {
            t.may(ca.cai).danhTruoc = {bai("6n")};
            t.chay(PhongChoi::DOI_DANH);
        }
        // After an upper-seat claim the hand-over gives the claimer the turn's start state.
        EXPECT_EQ(chiu.trangThai, ca.cuaTren ? ChoNgoi::DEN_LUOT : ChoNgoi::CHIU);
        EXPECT_EQ(p.isTraCua(), !ca.cuaTren);
        EXPECT_EQ(viTri(p), ca.cuaTren ? ca.nguoiChiu : ca.cai);
        for (const auto* b : {&p.btBoc, &p.btAn, &p.btDanh, &p.btDuoi}) {
            EXPECT_FALSE(t.hien(*b)) << "the human has nothing to press during a claim";
        }
        t.chay(PhongChoi::DOI_CHIU - EPS);
        EXPECT_TRUE(chiu.lBaiAn.empty());
        t.chay(EPS);
        ASSERT_EQ(chiu.lBaiAn.size(), 4U);
        for (const Card* c : chiu.lBaiAn) {
            EXPECT_TRUE(c->cungGiaTri(bai("6n")));
        }
        EXPECT_EQ(chiu.lBaiTrenTay.size(), 16U);
        EXPECT_EQ(chiu.thongKe.iSoChiu, 0) << "counted with the discard step";
        t.chay(PhongChoi::DOI_DANH - EPS);
        EXPECT_TRUE(chiu.lBaiDanh.empty());
        t.chay(EPS);
        EXPECT_EQ(chiu.thongKe.iSoChiu, 1);
        ASSERT_EQ(chiu.lBaiDanh.size(), 1U);
        EXPECT_FALSE(p.isTraCua());
        // The return discard: an ordinary discard into the claimer's own row after an
        // upper-seat claim, else back in the row of the seat that discarded the claimed card.
        const ChoNgoi& hang = ca.cuaTren ? chiu : p.choNgoi(ca.cai);
        ASSERT_EQ(hang.LBDanh().size(), 1U);
        EXPECT_EQ(hang.LBDanh()[0], chiu.lBaiDanh[0]);
        t.chay(0.0);
        EXPECT_EQ(viTri(p), (ca.cuaTren ? ca.nguoiChiu : ca.cai) + 1);
    }
}

TEST(Chiu, AClaimOfADrawnCardBySeatRightAfterTheDrawerIsNotAnUpperSeatClaim) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(0, {"2v", "", "6n 6n 6n", ""}, "6n"));
    PhongChoi& p = t.p();
    danh(t, "2v");
    t.chay(PhongChoi::DOI_LUOT_MOI);
    ASSERT_EQ(p.may1().trangThai, ChoNgoi::BOC_BAI);
    EXPECT_EQ(p.may2().trangThai, ChoNgoi::CHIU);
    EXPECT_TRUE(p.isTraCua());
    EXPECT_EQ(viTri(p), 1);
}

TEST(Chiu, ASeatMayClaimTheCardItDrewItself) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(0, {"2v", "6n 6n 6n", "", ""}, "6n"));
    PhongChoi& p = t.p();
    danh(t, "2v");
    t.chay(PhongChoi::DOI_LUOT_MOI);
    EXPECT_EQ(p.nguoiDangChiu(), &p.may1());
    EXPECT_TRUE(p.isTraCua());
    t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
    ASSERT_EQ(p.may1().lBaiDanh.size(), 1U);
    EXPECT_EQ(p.may1().LBDanh().back(), p.may1().lBaiDanh[0]) << "into its own row";
    EXPECT_FALSE(p.baiBoc());
    EXPECT_EQ(p.baiCuaTren()->card(), p.may1().lBaiDanh[0]);
    t.chay(0.0);
    EXPECT_EQ(viTri(p), 2);
}

} // namespace
} // namespace chan::thu
