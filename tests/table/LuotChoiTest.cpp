// The turn cycle in virtual time: the dealer's first turn, a computer turn's timing, the
// human's buttons and quick play's automatic moves, the count of cards seen.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chan::thu {
namespace {

TEST(LuotChoi, ComputerDealerDiscardsTwoSecondsAfterTheHandOverWithoutDrawing) {
    BanThu t;
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    EXPECT_EQ(viTri(p), 1);
    // Stopping EPS short of the deadline and then stepping over the last EPS pins the delay from
    // both sides: a discard made early fails the first check, one made late the second.
    t.chay(PhongChoi::DOI_DANH - EPS);
    EXPECT_TRUE(p.may1().lBaiDanh.empty());
    EXPECT_EQ(p.may1().lBaiTrenTay.size(), 20U);
    t.chay(EPS);
    ASSERT_EQ(p.may1().lBaiDanh.size(), 1U);
    EXPECT_EQ(p.may1().lBaiTrenTay.size(), 19U);
    // The deal leaves 100 - 20 - 3 * 19 = 23 cards in the stock. The dealer already holds the
    // twentieth card, so his first turn goes straight to the discard and the count stays at 23.
    EXPECT_EQ(p.bobai().soBaiConLai(), 23) << "the dealer does not draw";
    EXPECT_EQ(p.baiCuaTren()->card(), p.may1().lBaiDanh[0]);
    EXPECT_EQ(viTri(p), 2) << "the discard hands the turn on";
    EXPECT_EQ(t.sound.played().front(), "danh");
    // No button of the human's shows during a computer turn.
    for (const auto* b : {&p.btBoc, &p.btAn, &p.btDanh, &p.btDuoi, &p.btChiu, &p.btU, &p.btHuy}) {
        EXPECT_FALSE(t.hien(*b));
    }
}

TEST(LuotChoi, HumanDealerSeesOnlyTheDiscardButtonAndQuickPlayDiscardsAtElevenSeconds) {
    for (bool nhanh : {false, true}) {
        TuyChonBan tc;
        tc.nghiNhanh = nhanh;
        BanThu t(tc);
        t.moBan(keBai(0, {}));
        PhongChoi& p = t.p();
        EXPECT_TRUE(t.hien(p.btDanh));
        for (const auto* b : {&p.btBoc, &p.btAn, &p.btDuoi, &p.btChiu, &p.btU, &p.btHuy}) {
            EXPECT_FALSE(t.hien(*b));
        }
        EXPECT_EQ(p.isScheduled(PhongChoi::TU_DANH), nhanh);
        EXPECT_EQ(t.nguoi().toiLuot->isShown(), nhanh) << "the human's marker needs quick play";
        // The clock stops EPS before the automatic discard is due, and the next step of 2 * EPS
        // ends EPS after it.
        t.chay(PhongChoi::DOI_TU_DANH_CAI - EPS);
        EXPECT_TRUE(t.nguoi().lBaiDanh.empty());
        t.chay(2 * EPS);
        EXPECT_EQ(t.nguoi().lBaiDanh.size(), nhanh ? 1U : 0U);
        if (!nhanh) {
            // A long further wait shows that the discard is absent rather than merely later than
            // with quick play.
            t.chay(1000.0);
            EXPECT_TRUE(t.nguoi().lBaiDanh.empty()) << "without quick play the table waits";
            EXPECT_EQ(viTri(p), 0);
        }
    }
}

// Chánh Tổng's turn after the human dealer's discard of 5v: take the discard, or draw (9n on top
// of the stock) and take it, or draw and pass it.
TEST(LuotChoi, ComputerTurnWaitsFourSecondsThenTwoBeforeTakingOrPassingThenTwoBeforeDiscarding) {
    struct Ca {
        const char* ten;
        const char* tayMay1;
        bool anCuaTren;
        bool anBoc;
    };
    // Each row gives seat 1 the partner of one card only: 5v pairs with the human's discard, 9n
    // with the top of the stock, and the empty hand asks for neither. The turns therefore end 4 +
    // 2 = 6, 4 + 2 + 2 = 8 and 4 + 2 = 6 seconds after the human's discard.
    const Ca cac[] = {{"takes the discard", "5v", true, false},
                      {"draws and takes", "9n", false, true},
                      {"draws and passes", "", false, false}};
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        BanThu t;
        t.moBan(keBai(0, {"5v", ca.tayMay1, "", ""}, "9n"));
        PhongChoi& p = t.p();
        ChoNgoi& may = p.may1();
        t.nguoi().chonBai(t.trongTay(t.nguoi(), "5v"));
        t.bam(p.btDanh);
        // Zero time leaves the clock where it is but lets work already due run, so the turn has
        // reached seat 1 before it is read.
        t.chay(0.0);
        ASSERT_EQ(viTri(p), 1);

        t.chay(PhongChoi::DOI_LUOT_MOI - EPS);
        EXPECT_TRUE(may.lBaiAn.empty());
        EXPECT_EQ(p.bobai().soBaiConLai(), 23);
        t.chay(EPS);
        if (ca.anCuaTren) {
            // The two cards are the discard taken and the hand card it was taken with.
            ASSERT_EQ(may.lBaiAn.size(), 2U);
            EXPECT_EQ(may.trangThai, ChoNgoi::AN);
            EXPECT_TRUE(t.nguoi().LBDanh().empty()) << "the taken card leaves the human's row";
            t.chay(PhongChoi::DOI_DANH - EPS);
            EXPECT_TRUE(may.lBaiDanh.empty());
            t.chay(EPS);
            EXPECT_EQ(may.lBaiDanh.size(), 1U);
            EXPECT_EQ(p.bobai().soBaiConLai(), 23) << "a take replaces the draw";
            EXPECT_EQ(viTri(p), 2);
            continue;
        }
        // With no take from the row above, the seat draws at the same 4 s mark, and the stock
        // falls from 23 to 22.
        EXPECT_EQ(p.bobai().soBaiConLai(), 22);
        EXPECT_EQ(may.trangThai, ChoNgoi::BOC_BAI);
        ASSERT_TRUE(p.baiBoc());
        EXPECT_TRUE(p.baiBoc()->card()->cungGiaTri(bai("9n")));
        EXPECT_TRUE(p.baiBoc()->card()->isNoc);
        EXPECT_EQ(p.lblSoCay->text(), "22");
        t.chay(PhongChoi::DOI_DANH - EPS);
        EXPECT_EQ(may.trangThai, ChoNgoi::BOC_BAI);
        t.chay(EPS);
        if (ca.anBoc) {
            EXPECT_EQ(may.lBaiAn.size(), 2U);
            t.chay(PhongChoi::DOI_DANH - EPS);
            EXPECT_TRUE(may.lBaiDanh.empty());
            t.chay(EPS);
            EXPECT_EQ(may.lBaiDanh.size(), 1U);
        } else {
            // A pass ends the turn without a discard: the drawn card goes to the seat's passed
            // cards, and the seat is idle again at once.
            EXPECT_EQ(may.trangThai, ChoNgoi::CHUA_DEN_LUOT);
            ASSERT_EQ(may.lBaiDuoi.size(), 1U);
            EXPECT_TRUE(may.lBaiDuoi[0]->cungGiaTri(bai("9n")));
            EXPECT_TRUE(p.baiCuaTren()->card()->cungGiaTri(bai("9n")))
                << "the passed card is on offer to the next seat";
        }
        EXPECT_EQ(viTri(p), 2);
    }
}

TEST(LuotChoi, QuickPlayDrawsForAnUntouchedHumanAfterTenSecondsAndPassesTenLater) {
    TuyChonBan tc;
    tc.nghiNhanh = true;
    BanThu t(tc);
    // Seat 3 deals, so its discard brings the turn round to the human at seat 0 after a single
    // DOI_DANH.
    t.moBan(keBai(3, {}));
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_EQ(viTri(p), 0);
    EXPECT_TRUE(t.hien(p.btBoc));
    EXPECT_TRUE(t.hien(p.btAn));
    EXPECT_FALSE(t.hien(p.btDanh));
    t.chay(PhongChoi::DOI_TU_DONG - EPS);
    EXPECT_EQ(p.bobai().soBaiConLai(), 23);
    t.chay(2 * EPS);
    EXPECT_EQ(p.bobai().soBaiConLai(), 22);
    EXPECT_TRUE(t.hien(p.btDuoi));
    EXPECT_FALSE(t.hien(p.btBoc));
    // The pass is timed from the draw, not from the check after it. Counted from the start of the
    // human's turn, the four stops fall at 10 - EPS, 10 + EPS, 20 - EPS and 20 + EPS seconds,
    // which is why this step is 2 * EPS short.
    t.chay(PhongChoi::DOI_TU_DONG - 2 * EPS);
    EXPECT_TRUE(t.nguoi().lBaiDuoi.empty());
    t.chay(2 * EPS);
    EXPECT_EQ(t.nguoi().lBaiDuoi.size(), 1U);
    EXPECT_EQ(viTri(p), 1);
}

// After a take, and after a claim (his return discard), quick play discards for the human 10 s
// later.
TEST(LuotChoi, QuickPlayDiscardsTenSecondsAfterATakeOrAClaim) {
    for (bool chiu : {false, true}) {
        SCOPED_TRACE(chiu ? "claim" : "take");
        TuyChonBan tc;
        tc.nghiNhanh = true;
        tc.cachAn = GheMayThu::CachAn::KhongAn;
        BanThu t(tc);
        // Both cases rest on seat 3 discarding its 6n, which the script below forces. One 6n in
        // the human's hand allows a take, three allow a claim.
        t.moBan(keBai(3, {chiu ? "6n 6n 6n" : "6n", "", "", "6n"}));
        t.may(3).danhTruoc = {bai("6n")};
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH);
        if (chiu) {
            ASSERT_TRUE(t.hien(p.btChiu));
            t.bam(p.btChiu);
        } else {
            // A take needs a hand card chosen first, whereas the claim button above is pressed
            // without choosing one.
            t.nguoi().chonBai(t.trongTay(t.nguoi(), "6n"));
            t.bam(p.btAn);
        }
        ASSERT_TRUE(t.hien(p.btDanh));
        // The automatic draw that was pending for an untouched turn must be gone, or it would fire
        // while the human owes a discard.
        EXPECT_FALSE(p.isScheduled(PhongChoi::TU_BOC));
        t.chay(PhongChoi::DOI_TU_DONG - EPS);
        EXPECT_TRUE(t.nguoi().lBaiDanh.empty());
        t.chay(2 * EPS);
        EXPECT_EQ(t.nguoi().lBaiDanh.size(), 1U);
        t.chay(0.0);
        EXPECT_EQ(viTri(p), 1);
    }
}

TEST(LuotChoi, WithoutQuickPlayAHumanTurnWaitsForTheButtonsIndefinitely) {
    BanThu t;
    t.moBan(keBai(3, {}));
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_EQ(viTri(t.p()), 0);
    // An hour of virtual time is far beyond the 10 s automatic moves, so an unchanged seat and
    // state mean that none was scheduled.
    t.chay(3600.0);
    EXPECT_EQ(viTri(t.p()), 0);
    EXPECT_EQ(t.nguoi().trangThai, ChoNgoi::DEN_LUOT);
    EXPECT_TRUE(t.hien(t.p().btBoc));
    t.bam(t.p().btBoc);
    EXPECT_EQ(t.nguoi().trangThai, ChoNgoi::BOC_BAI);
    t.bam(t.p().btDuoi);
    t.chay(0.0);
    EXPECT_EQ(viTri(t.p()), 1);
}

TEST(LuotChoi, AReportedHumanIsNeverShownTheTakeButton) {
    BanThu t;
    t.moBan(keBai(3, {}));
    // The flag is set while the dealer, seat 3, is still waiting to discard, so it is in force
    // before the human's buttons are first shown.
    t.nguoi().isBao = true;
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_EQ(viTri(t.p()), 0);
    EXPECT_FALSE(t.hien(t.p().btAn));
    EXPECT_TRUE(t.hien(t.p().btBoc));
    t.bam(t.p().btBoc);
    // The draw changes which buttons are on show, so the take button is checked again for the
    // drawn card.
    EXPECT_FALSE(t.hien(t.p().btAn));
    EXPECT_TRUE(t.hien(t.p().btDuoi));
}

TEST(LuotChoi, CardsSeenAreCountedOnlyWhileTheHumanIsFirstOrSecond) {
    struct Ca {
        std::array<int, 4> diem;
        bool dem;
    };
    // The first score is the human's. 10 leads, 3 is second behind 5, and 0 is third behind two
    // fives. With all four level he is not counted as first or second, so a tie does not help him.
    for (const Ca& ca : {Ca{{10, 0, 0, 0}, true}, Ca{{3, 5, 1, 2}, true}, Ca{{0, 5, 5, -1}, false},
                         Ca{{0, 0, 0, 0}, false}}) {
        BanThu t(TuyChonBan{.cachAn = GheMayThu::CachAn::KhongAn});
        // The scores must be in place before the deal, since the human's rank for the round is
        // settled there.
        for (int i = 0; i < 4; ++i) {
            t.p().choNgoi(i).Diem(ca.diem[static_cast<std::size_t>(i)]);
        }
        t.moBan(keBai(1, {"", "", "", ""}, "9n"));
        t.may(1).danhTruoc = {bai("5v")};
        // The dealer discards at 2 s and the next seat draws 4 s later, at 6 s, so the clock stops
        // just after the second card is seen.
        t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI + EPS);
        // Chánh Tổng's discard and Tri Huyện's draw.
        const auto& m = t.p().van.mangCacBaiDaDanh;
        const Card danh = *t.p().may1().lBaiDanh.at(0);
        EXPECT_EQ(m[static_cast<std::size_t>(danh.chat)][static_cast<std::size_t>(danh.so)],
                  ca.dem ? 1 : 0);
        // The table is indexed by suit and then number, and this cell is the drawn 9n.
        EXPECT_EQ(m[1][9], ca.dem ? 1 : 0);
        int tong = 0;
        for (const auto& hang : m) {
            for (int n : hang) {
                tong += n;
            }
        }
        // The sum over every cell shows that nothing besides the one discard and the one draw was
        // counted, such as cards merely dealt.
        EXPECT_EQ(tong, ca.dem ? 2 : 0);
    }
}

// The declaration ranks the seats again once the round is paid: a human who drops to third
// then does not make the round's count wrong (a round is counted whole or not at all), while a
// count in a round in play with the human third still is.
TEST(LuotChoi, TheCountOfARoundStandsWhenTheHumanDropsAfterItsEnd) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    PhongChoi& p = t.p();
    p.nguoiChoi().Diem(10);
    t.moBan(keBai(1, {"", "", "", ""}, "9n"));
    ASSERT_EQ(p.van.iThuTu, 1);
    t.may(1).danhTruoc = {bai("5v")};
    t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI + EPS);
    ASSERT_EQ(p.van.mangCacBaiDaDanh[1][9], 1) << "Tri Huyện's draw is counted";
    // The round has to be over before the score changes, because the count is only checked against
    // the human's rank while a round is in play.
    p.Phat();
    p.nguoiChoi().Diem(-10);
    p.updateThutu();
    ASSERT_EQ(p.van.iThuTu, 4);
    EXPECT_EQ(p.van.mangCacBaiDaDanh[1][9], 1);
    EXPECT_TRUE(p.kiemTraBatBien().empty()) << p.inBan();

    t.vanMoi(keBai(1, {"", "", "", ""}));
    ASSERT_EQ(p.van.iThuTu, 4);
    // A false count is planted in a live round with the human fourth, to show that the invariant
    // still catches it and that the clean result above was not an inactive check.
    p.van.mangCacBaiDaDanh[1][9] = 1;
    EXPECT_THAT(p.kiemTraBatBien(),
                ::testing::Contains("cards counted while the human is third or fourth"));
    // The planted count is taken back so that the table is consistent again when the test ends.
    p.van.mangCacBaiDaDanh[1][9] = 0;
}

TEST(LuotChoi, ThePassedCardIsNeverOfferedForAClaim) {
    // Tri Huyện draws 7s, of which the human holds three; the human lets the claim go, and
    // Tri Huyện's pass of that same card offers nothing again.
    BanThu t(TuyChonBan{.cachAn = GheMayThu::CachAn::KhongAn});
    t.moBan(keBai(1, {"7s 7s 7s", "", "", ""}, "7s"));
    PhongChoi& p = t.p();
    // The dealer's 2 s and the next seat's 4 s lead up to the draw of 7s, which opens the claim at
    // once.
    t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI);
    ASSERT_TRUE(p.isDoiChiuU());
    EXPECT_EQ(t.vibration.count(), 1);
    t.bam(p.btHuy);
    // The waits cover the resume after the refusal, the drawing seat's own pause before it passes,
    // and the pass itself.
    t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH + PhongChoi::DOI_DUOI);
    EXPECT_EQ(p.may2().lBaiDuoi.size(), 1U);
    EXPECT_FALSE(p.isDoiChiuU());
    EXPECT_FALSE(t.hien(p.btChiu));
    // The state checks see only the present moment. The vibration count, still at the one buzz of
    // the first offer, also rules out a second offer that opened and closed during the wait.
    EXPECT_EQ(t.vibration.count(), 1);
    EXPECT_EQ(viTri(p), 3);
}

TEST(LuotChoi, SoundsOfTheMoves) {
    // Draws and discards always sound; takes and passes on half of them (a draw of 3 or more
    // from 0 to 5 on the general source).
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = GheMayThu::CachAn::KhongAn});
    t.moBan(keBai(1, {}));
    // A computer's draw and pass take 4 + 2 = 6 s and the human's automatic ones 10 + 10 = 20 s,
    // so a lap of the table is about 38 s. The 22 draws that bring the stock from 23 to 1 fit well
    // within 600 s.
    ASSERT_TRUE(t.chayDenKhi([&] { return t.p().daXongVan(); }, 600.0));
    int boc = 0;
    int danh = 0;
    int duoi = 0;
    for (const std::string& clip : t.sound.played()) {
        // Each comparison adds 1 when the clip matches and 0 otherwise. The pass has two clips,
        // and both go into one count.
        boc += clip == "boc";
        danh += clip == "danh";
        duoi += clip == "duoi1" || clip == "duoi2";
    }
    int soDuoi = 0;
    int soDanh = 0;
    for (int i = 0; i < 4; ++i) {
        soDuoi += static_cast<int>(t.p().choNgoi(i).lBaiDuoi.size());
        soDanh += static_cast<int>(t.p().choNgoi(i).lBaiDanh.size());
    }
    EXPECT_EQ(boc, 23 - t.p().bobai().soBaiConLai());
    EXPECT_EQ(danh, soDanh);
    EXPECT_EQ(soDuoi, boc - 1) << "every draw but the last (the draw ends the round) passed";
    // Strict bounds on both sides show that some passes sounded and some were silent, without
    // tying the test to an exact run of random numbers.
    EXPECT_GT(duoi, 0);
    EXPECT_LT(duoi, soDuoi);
}

} // namespace
} // namespace chan::thu
