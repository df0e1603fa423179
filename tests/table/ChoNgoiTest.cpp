// The seat on its own: turn marker and countdown, pair keys of takes, the ready and streak
// marks, the round reset.

#include "BanThu.h"
#include "rules/KiemTra.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

TEST(ChoNgoi, TurnMarkerAndCountdownNeedQuickPlayOnlyForTheHuman) {
    for (bool nhanh : {false, true}) {
        BanThu t(TuyChonBan{.nghiNhanh = nhanh});
        ChoNgoi& nguoi = t.p().nguoiChoi();
        ChoNgoi& may = t.p().may1();
        nguoi.spNghi->setFillAmount(0.25f);
        nguoi.chon(true, 0.0f);
        may.chon(true, 0.0f);
        EXPECT_EQ(nguoi.toiLuot->isShown(), nhanh);
        EXPECT_FLOAT_EQ(nguoi.spNghi->fillAmount(), nhanh ? 1.0f : 0.25f) << "left untouched";
        EXPECT_TRUE(may.toiLuot->isShown());
        EXPECT_TRUE(may.isThinking);
        t.scheduler.advance(5.0);
        EXPECT_NEAR(may.spNghi->fillAmount(), 0.5f, 1e-4f);
        t.scheduler.advance(7.0);
        EXPECT_LT(may.spNghi->fillAmount(), 0.0f) << "nothing stops the countdown at 0";
        may.chon(false, 0.0f);
        EXPECT_FALSE(may.toiLuot->isShown());
        EXPECT_FALSE(may.isThinking);
        EXPECT_FLOAT_EQ(may.spNghi->fillAmount(), 0.0f);
        EXPECT_FLOAT_EQ(may.thinkingTime, 0.0f);
    }
}

TEST(ChoNgoi, CountdownLengthGrowsWithFDenta) {
    BanThu t;
    ChoNgoi& may = t.p().may2();
    may.fDenta = 10.0f;
    may.chon(true, 0.0f);
    t.scheduler.advance(5.0);
    EXPECT_NEAR(may.spNghi->fillAmount(), 0.75f, 1e-4f);
}

// The ring moves only in steps a player can see: over a whole countdown of fixed steps its fill
// changes at most once a step of 1/128 (each change redraws the table), yet it still runs down.
TEST(ChoNgoi, CountdownRingChangesOnlyInVisibleSteps) {
    BanThu t;
    ChoNgoi& may = t.p().may1();
    may.chon(true, 0.0f);
    int changes = 0;
    float last = may.spNghi->fillAmount();
    for (int i = 0; i < 500; ++i) {
        t.scheduler.advance(0.02);
        if (may.spNghi->fillAmount() != last) {
            ++changes;
            last = may.spNghi->fillAmount();
        }
    }
    EXPECT_LE(changes, 129);
    EXPECT_GE(changes, 100) << "the ring still empties step by step";
    EXPECT_NEAR(last, 0.0f, 1.0f / 128.0f);
}

// A take of Sách 7 records its pair key 7_2 with a hand Sách 7; with a hand Vạn 7 (a near-pair)
// nothing is recorded.
TEST(ChoNgoi, ATakenPairIsRecordedUnderItsKey) {
    for (const char* tay : {"7s", "7v"}) {
        BanThu t(TuyChonBan{.cachAn = GheMayThu::CachAn::KhongAn});
        t.moBan(keBai(0, {"7s", tay, "", ""}));
        t.nguoi().chonBai(t.trongTay(t.nguoi(), "7s"));
        t.bam(t.p().btDanh);
        t.chay(0.0);
        // Chánh Tổng's turn has begun: take as its take sequence does, before it draws.
        ChoNgoi& may = t.p().may1();
        ASSERT_EQ(t.p().nguoiDangDanh(), &may);
        may.an(*t.trongTay(may, tay), *t.p().van.baiCuaTren);
        t.kiemTra();
        ASSERT_EQ(may.lBaiAn.size(), 2U) << tay;
        const bool chan = std::string_view(tay) == "7s";
        EXPECT_EQ(may.thongKe.listChan,
                  chan ? std::vector<std::string>{"7_2"} : std::vector<std::string>{});
        EXPECT_EQ(may.trangThai, ChoNgoi::AN);
        EXPECT_EQ(may.lBaiTrenTay.size(), 18U);
        // Kept arranged: a pair or a near-pair, the taken card and the hand card.
        EXPECT_TRUE(std::any_of(may.lBaiAn.begin(), may.lBaiAn.end(),
                                [](const Card* c) { return c->cungGiaTri(bai("7s")); }));
        EXPECT_FALSE(t.p().baiCuaTren()) << "the card left the offer";
        EXPECT_TRUE(t.nguoi().LBDanh().empty());
    }
}

TEST(ChoNgoi, ReadyMarkNeedsFivePairsAndMoreThanEightGroups) {
    struct Ca {
        const char* tay;
        bool doiU;
    };
    const Ca cac[] = {
        {"2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 9v 9n 2n 2s 3s", true},  // 5 pairs, 4 near
        {"2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 9v 9n 2n 4s 6s", false}, // 5 pairs, 3 near
        {"2v 2v 3v 3v 4v 4v 5v 5v 6v 7v 7n 8v 8n 9v 9n 2n 2s 3n 3s", false}, // 4 pairs, 6 near
    };
    for (const Ca& ca : cac) {
        BanThu t;
        std::vector<Card> ban = dsBai(ca.tay);
        ChoNgoi& may = t.p().may1();
        for (Card& c : ban) {
            may.lBaiTrenTay.push_back(&c);
        }
        KiemTra::sapXepTinhU(may.lBaiTrenTay);
        may.checkDoiU();
        EXPECT_EQ(may.isDoiU, ca.doiU) << ca.tay;
        may.lBaiTrenTay.clear();
    }
}

TEST(ChoNgoi, StreakMarkStaysOnlyWithTheWinner) {
    BanThu t;
    for (bool thong : {false, true}) {
        for (int i = 0; i < 4; ++i) {
            t.p().choNgoi(i).thongKe.isThong = true;
        }
        t.p().may2().thongKe.isThong = thong;
        t.p().may2().resetUthong();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(t.p().choNgoi(i).thongKe.isThong, i == 2 && thong);
        }
    }
}

TEST(ChoNgoi, RoundResetClearsListsAndMarksButKeepsScoreAndName) {
    BanThu t(TuyChonBan{.cachAn = GheMayThu::CachAn::AnChanCa});
    t.moBan(keBai(1, {}));
    t.chay(30.0);
    ChoNgoi& may = t.p().may1();
    may.Diem(5);
    may.isBao = may.isTreoTranh = may.isUBao = may.isUBaoPhat8D2N = may.isBoU = true;
    may.sLoi = "x";
    may.xoaHetBai();
    EXPECT_TRUE(may.lBaiTrenTay.empty());
    EXPECT_TRUE(may.lBaiDanh.empty());
    EXPECT_TRUE(may.lBaiDanhDuoi.empty());
    EXPECT_TRUE(may.LBDanh().empty());
    EXPECT_FALSE(may.isBao || may.isTreoTranh || may.isUBao || may.isUBaoPhat8D2N || may.isBoU);
    EXPECT_TRUE(may.sLoi.empty());
    EXPECT_EQ(may.trangThai, ChoNgoi::CHUA_DEN_LUOT);
    EXPECT_EQ(may.Diem(), 5);
    EXPECT_EQ(may.Ten, "Chánh Tổng");
}

// A score the store refused is still the seat's score, and the player is told at once; the
// next change is stored again.
TEST(ChoNgoi, AScoreTheStoreRefusesIsToastedAndKeptOnTheSeat) {
    BanThu t;
    ChoNgoi& may = t.p().may2();
    t.store.failWrites(true);
    may.Diem(-12);
    EXPECT_EQ(may.Diem(), -12);
    ASSERT_TRUE(t.p().thongBao->isShown());
    EXPECT_EQ(t.p().thongBao->text(), ChoNgoi::KHONG_LUU_DIEM);
    EXPECT_EQ(t.store.getInt(HangSo::KEY_DIEM_MAY2, 99), 0) << "the score stored at the opening";
    t.scheduler.advance(ChoNgoi::THOI_GIAN_KHONG_LUU + 0.1);
    EXPECT_FALSE(t.p().thongBao->isShown());

    t.store.failWrites(false);
    may.Diem(-10);
    EXPECT_EQ(t.store.getInt(HangSo::KEY_DIEM_MAY2, 0), -10);
    EXPECT_FALSE(t.p().thongBao->isShown()) << "a stored score says nothing";
}

TEST(ChoNgoi, EveryDealAsksTheScreenToLoadAnAdvert) {
    BanThu t;
    int load = 0;
    std::vector<std::string> hien;
    const int id = t.p().themLoadQuanCao([&] { ++load; });
    t.p().themHienQuanCao([&](const std::string& s) { hien.push_back(s); });
    t.moBan(keBai(1, {}));
    t.vanMoi(keBai(2, {}));
    EXPECT_EQ(load, 2);
    t.p().boLoadQuanCao(id);
    t.vanMoi(keBai(3, {}));
    EXPECT_EQ(load, 2);
    t.p().callHienQuancao("vanmoi");
    EXPECT_EQ(hien, std::vector<std::string>{"vanmoi"});
}

} // namespace
} // namespace chan::thu
