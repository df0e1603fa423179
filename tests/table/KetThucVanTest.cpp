// The end of a round: the draw when the stock is down to one card, with a claim or a win let go
// on that last drawn card, and the stop.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

// Plays the human's turns as draw-then-pass until `xong` holds.
bool choiDenKhi(BanThu& t, const std::function<bool()>& xong, double toiDa) {
    PhongChoi& p = t.p();
    const double den = t.scheduler.now() + toiDa;
    while (!xong() && t.scheduler.now() < den) {
        if (t.hien(p.btBoc)) {
            t.bam(p.btBoc);
        } else if (t.hien(p.btDuoi)) {
            t.bam(p.btDuoi);
        } else if (!t.buoc()) {
            return xong();
        }
        t.chay(0.0);
    }
    return xong();
}

TEST(KetThucVan, TheRoundIsADrawWhenTheStockIsDownToOneCard) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    for (int i = 0; i < 4; ++i) {
        t.p().choNgoi(i).Diem(10 * i);
    }
    t.p().van.nguoiBocCai = 3;
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    ASSERT_TRUE(t.chayDenKhi([&] { return p.daXongVan(); }, 1000.0));
    EXPECT_EQ(p.bobai().soBaiConLai(), 1) << "the last card is never drawn";
    EXPECT_TRUE(p.thongBao->isShown());
    EXPECT_EQ(p.thongBao->text(), "Ván này hòa");
    EXPECT_TRUE(t.panel.lanHien.empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.choNgoi(i).Diem(), 10 * i);
    }
    EXPECT_EQ(p.van.nguoiBocCai, 3) << "a draw keeps the dealer count";
    EXPECT_TRUE(p.cacNutBatDauGame->isShown());
    EXPECT_TRUE(p.dsDiem->isShown());
    EXPECT_TRUE(p.lbeXem[0]->isShown());
    EXPECT_FALSE(p.may1().ten->isShown());
    for (auto ten : {PhongChoi::TU_BOC, PhongChoi::TU_DANH, PhongChoi::TU_DUOI,
                     PhongChoi::TU_BO_CHIU, PhongChoi::TU_U}) {
        EXPECT_FALSE(p.isScheduled(ten)) << "no automatic move survives the end: " << ten;
    }
    t.chay(PhongChoi::THOI_GIAN_HOA);
    EXPECT_FALSE(p.thongBao->isShown());
    // The next round starts clean and counts the dealer from the same seat.
    t.vanMoi(keBai(2, {}));
    EXPECT_FALSE(p.daXongVan());
    EXPECT_TRUE(p.may1().ten->isShown());
    EXPECT_FALSE(p.lbeXem[0]->isShown());
}

// The 22nd draw (stock 2 to 1) is 6n, of which Tri Huyện holds three: the draw ends the round
// although the claim began, and the claim lays out its cards but neither wins nor discards.
TEST(KetThucVan, AClaimOfTheLastDrawnCardRunsItsCourseWithoutPlayingOn) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, {"", "", "6n 6n 6n", ""}, "", "6n 9n"));
    PhongChoi& p = t.p();
    ChoNgoi& chiu = p.may2();
    ASSERT_TRUE(t.chayDenKhi([&] { return p.daXongVan(); }, 1000.0));
    EXPECT_EQ(p.bobai().soBaiConLai(), 1);
    EXPECT_EQ(chiu.trangThai, ChoNgoi::CHIU);
    t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH + 10.0);
    EXPECT_EQ(chiu.lBaiAn.size(), 4U);
    EXPECT_TRUE(chiu.lBaiDanh.empty()) << "no return discard after the round ended";
    EXPECT_TRUE(t.panel.lanHien.empty());
    EXPECT_EQ(p.thongBao->text(), "Ván này hòa");
}

// The human lets a win go (4-11 rule) on the 22nd drawn card: the draw then ends the round
// rather than play going on to the last card of the stock.
TEST(KetThucVan, AWinLetGoOnTheLastDrawnCardEndsTheRoundAsADraw) {
    BanThu t(TuyChonBan{.u411 = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, {"2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 3n 3s 4n 4s 9s", "9s 9s", "", ""},
                  "", "9s 9n"));
    PhongChoi& p = t.p();
    ASSERT_TRUE(choiDenKhi(
        t, [&] { return t.hien(p.btU); }, 1000.0));
    EXPECT_EQ(p.bobai().soBaiConLai(), 1);
    t.bam(p.btHuy);
    t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH);
    EXPECT_TRUE(p.daXongVan());
    EXPECT_EQ(p.bobai().soBaiConLai(), 1);
    EXPECT_EQ(p.thongBao->text(), "Ván này hòa");
    EXPECT_TRUE(t.panel.lanHien.empty());
}

TEST(KetThucVan, AStopEndsTheRoundWithoutScoring) {
    BanThu t(TuyChonBan{.nghiNhanh = true});
    t.moBan(keBai(0, {}));
    PhongChoi& p = t.p();
    ASSERT_TRUE(p.isScheduled(PhongChoi::TU_DANH));
    p.Phat();
    EXPECT_TRUE(p.daXongVan());
    EXPECT_FALSE(p.isScheduled(PhongChoi::TU_DANH));
    EXPECT_FALSE(t.hien(p.btDanh));
    t.chay(60.0);
    EXPECT_TRUE(t.nguoi().lBaiDanh.empty());
    EXPECT_TRUE(t.panel.lanHien.empty());
}

TEST(KetThucVan, DrawingFromAStockOfOneCardEndsTheRoundInstead) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    ASSERT_TRUE(t.chayDenKhi([&] { return p.daXongVan(); }, 1000.0));
    ASSERT_EQ(p.bobai().soBaiConLai(), 1);
    t.log.clear();
    t.nguoi().bocNoc();
    EXPECT_EQ(p.bobai().soBaiConLai(), 1);
    EXPECT_FALSE(t.log.errors().empty());
}

} // namespace
} // namespace chan::thu
