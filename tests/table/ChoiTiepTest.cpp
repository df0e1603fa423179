// Play resumed after the human lets a claim go on the card he drew himself: the offer stood
// beside the take and pass buttons of his turn, and the resume waits before it acts.

#include "BanThu.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

// Quick play and the advanced rules (taking a card one could claim is let through): "Lý Trưởng"
// deals and discards, the human draws 6n holding three 6n, and the claim is offered.
class ChoiTiep : public ::testing::Test {
protected:
    BanThu t{TuyChonBan{.nghiNhanh = true, .nangCao = true, .cachAn = KHONG_AN}};
    PhongChoi& p = t.p();

    void SetUp() override {
        t.moBan(keBai(3, {"6n 6n 6n", "", "", ""}, "6n"));
        t.chay(PhongChoi::DOI_DANH);
        ASSERT_EQ(viTri(p), 0);
        t.bam(p.btBoc);
        ASSERT_TRUE(p.isDoiChiuU());
        for (const auto* nut : {&p.btAn, &p.btDuoi, &p.btChiu, &p.btHuy}) {
            ASSERT_TRUE(t.hien(*nut));
        }
        // The automatic refusal lets the claim go.
        t.chay(PhongChoi::DOI_TU_DONG);
        ASSERT_TRUE(t.log.contains("tuboChiu"));
    }

    void layBaiBoc() {
        t.nguoi().chonBai(t.trongTay(t.nguoi(), "6n"));
        t.nguoi().bam(NuocDi::Loai::An);
        ASSERT_EQ(t.nguoi().trangThai, ChoNgoi::AN);
    }

    void conLuotDanh() {
        EXPECT_EQ(viTri(p), 0) << "the human still owes his discard";
        EXPECT_EQ(t.nguoi().lBaiTrenTay.size() + t.nguoi().lBaiAn.size(), 20U);
        EXPECT_FALSE(p.isLuotTiep());
        EXPECT_TRUE(t.hien(p.btDanh));
        // His automatic discard, 10 s after the take, ends his turn.
        ASSERT_TRUE(t.chayDenKhi([this] { return !t.nguoi().lBaiDanh.empty(); },
                                 PhongChoi::DOI_TU_DONG + EPS));
        EXPECT_EQ(viTri(p), 1);
        t.chay(PhongChoi::DOI_LUOT_MOI + EPS);
        EXPECT_EQ(p.may1().trangThai, ChoNgoi::BOC_BAI) << "the next seat plays on";
    }
};

TEST_F(ChoiTiep, NoButtonIsLeftDuringTheWaitAndTheTurnsOwnComeBackAfterIt) {
    for (const auto* nut : {&p.btBoc, &p.btAn, &p.btDanh, &p.btDuoi, &p.btChiu, &p.btHuy}) {
        EXPECT_FALSE(t.hien(*nut)) << (*nut)->name() << " shown while play waits to resume";
    }
    t.chay(PhongChoi::DOI_DANH);
    EXPECT_FALSE(p.isDoiChiuU());
    EXPECT_TRUE(t.hien(p.btAn));
    EXPECT_TRUE(t.hien(p.btDuoi));
    EXPECT_FALSE(t.hien(p.btChiu));
    EXPECT_TRUE(p.isScheduled(PhongChoi::TU_DUOI));
    t.nguoi().chonBai(t.trongTay(t.nguoi(), "6n"));
    t.bam(p.btAn);
    conLuotDanh();
}

TEST_F(ChoiTiep, AMoveMadeDuringTheWaitStandsAndIsNotAnsweredAgain) {
    // However the take reaches the seat meanwhile (the seat refuses a move the table holds
    // closed, so the take is opened here by hand), the resume must not hand the turn on from a
    // seat that now owes its discard.
    t.chay(PhongChoi::DOI_DANH / 2);
    p.moNuoc(NuocDi::Loai::An, true);
    layBaiBoc();
    t.chay(PhongChoi::DOI_DANH);
    conLuotDanh();
}

} // namespace
} // namespace chan::thu
