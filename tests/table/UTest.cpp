// Wins: the order of the win check from the drawer, a computer's win, the win offered to the
// human, the 4-11 rule, wins on the dealt hand and by claim.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

// Three hands that each win with a drawn 9s (five pairs, four near-pairs and a lone 9s; or six
// pairs, three near-pairs and a lone 9v). Together they leave one 9s for the stock.
constexpr std::array<std::string_view, 3> THANG_9S = {
    "2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 3n 3s 4n 4s 9s",
    "2n 2n 5n 5n 6n 6n 7s 7s 8s 8s 2s 2v 5s 5v 6s 6v 4v 4n 9s",
    "3s 3s 4s 4s CC CC 7n 7n 8n 8n 2s 2s 5v 5s 6v 6s 3v 3n 9v",
};

std::array<std::string_view, 4> chiaThang(std::initializer_list<int> nguoiThang) {
    std::array<std::string_view, 4> tay{"", "", "", ""};
    std::size_t k = 0;
    for (int s : nguoiThang) {
        tay[static_cast<std::size_t>(s)] = THANG_9S[k++];
    }
    return tay;
}

TEST(U, TheWinCheckStartsAtTheDrawerAndFollowsTheTurnOrder) {
    struct Ca {
        int cai; // the drawer is the seat after the dealer
        std::initializer_list<int> thang;
        int nguoiU;
    };
    const Ca cac[] = {{1, {0, 3}, 3}, {1, {0}, 0},    {1, {2, 3}, 2}, {2, {0, 1}, 0},
                      {2, {1}, 1},    {3, {0, 1}, 0}, {3, {1, 2}, 1}};
    for (const Ca& ca : cac) {
        const int nguoiBoc = (ca.cai + 1) % 4;
        SCOPED_TRACE("drawer " + std::to_string(nguoiBoc) + ", winner " +
                     std::to_string(ca.nguoiU));
        BanThu t(TuyChonBan{.cachAn = KHONG_AN});
        t.moBan(keBai(ca.cai, chiaThang(ca.thang), "9s"));
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH);
        ASSERT_EQ(viTri(p), nguoiBoc);
        if (nguoiBoc == 0) {
            t.bam(p.btBoc);
        } else {
            t.chay(PhongChoi::DOI_LUOT_MOI);
        }
        ASSERT_EQ(p.bobai().soBaiConLai(), 22);
        if (ca.nguoiU == 0) {
            EXPECT_TRUE(t.hien(p.btU));
            EXPECT_TRUE(p.isKetThucVan());
            EXPECT_FALSE(t.hien(p.btHuy)) << "no cancel without the 4-11 rule";
            EXPECT_EQ(t.vibration.count(), 1);
            EXPECT_EQ(p.van.nguoiBocCai, 0);
            t.chay(100.0);
            EXPECT_TRUE(t.panel.lanHien.empty()) << "the table waits for the win button";
            t.bam(p.btU);
        }
        t.chay(PhongChoi::DOI_U_BAI);
        ASSERT_EQ(t.panel.lanHien.size(), 1U);
        EXPECT_EQ(t.panel.lanHien[0].choNgoi, &p.choNgoi(ca.nguoiU));
        EXPECT_EQ(p.van.nguoiBocCai, ca.nguoiU);
        EXPECT_EQ(p.choNgoi(ca.nguoiU).thongKe.isChi, ca.nguoiU == nguoiBoc)
            << "Chì: won on its own drawn card";
    }
}

TEST(U, AComputerWinLaysOutThePairHoldsTheRoundAndOpensThePanelOneSecondLater) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    // Lý Trưởng wins on the 9s the human draws: he holds the round at once, so the human's
    // pass button (shown by the draw) goes at the same moment.
    t.moBan(keBai(3, {"", "", "", ""}, "", ""));
    t.vanMoi(keBai(3, chiaThang({3}), "9s"));
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_EQ(viTri(p), 0);
    t.bam(p.btBoc);
    ChoNgoi& may = p.may3();
    EXPECT_TRUE(p.isKetThucVan());
    EXPECT_FALSE(t.hien(p.btDuoi));
    EXPECT_FALSE(t.hien(p.btAn));
    EXPECT_EQ(may.lBaiTrenTay.size(), 18U) << "the hand card of the pair left the hand";
    ASSERT_EQ(may.lBaiAn.size(), 2U);
    EXPECT_TRUE(may.lBaiAn[0]->cungGiaTri(bai("9s")));
    EXPECT_TRUE(may.lBaiAn[1]->cungGiaTri(bai("9s")));
    EXPECT_NE(may.lBaiAn[0], may.lBaiAn[1]) << "the drawn record and the hand's own";
    t.chay(PhongChoi::DOI_U_BAI - EPS);
    EXPECT_TRUE(t.panel.lanHien.empty());
    t.chay(EPS);
    ASSERT_EQ(t.panel.lanHien.size(), 1U);
    const auto& lan = t.panel.lanHien[0];
    EXPECT_EQ(lan.choNgoi, &may);
    ASSERT_EQ(lan.listU.size(), 2U);
    EXPECT_TRUE(lan.listU[0]->cungGiaTri(bai("9s")));
    EXPECT_TRUE(lan.listU[1]->cungGiaTri(bai("9s")));
    EXPECT_TRUE(p.daXongVan());
    EXPECT_TRUE(may.thongKe.isThong);
    EXPECT_FALSE(p.nguoiChoi().thongKe.isThong);
    EXPECT_TRUE(may.thongKe.cardAnCuoi && may.thongKe.cardAnCuoi->cungGiaTri(bai("9s")));
    EXPECT_TRUE(p.cacNutBatDauGame->isShown());
    EXPECT_FALSE(p.btDsCuoc->isShown());
    const std::string u = t.sound.played().back();
    EXPECT_TRUE(u == "u1" || u == "u2");
}

TEST(U, QuickPlayWinsForTheHumanAfterTenSeconds) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, chiaThang({0}), "9s"));
    t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI);
    PhongChoi& p = t.p();
    ASSERT_TRUE(t.hien(p.btU));
    EXPECT_TRUE(p.isScheduled(PhongChoi::TU_U));
    t.chay(PhongChoi::DOI_TU_DONG - EPS);
    EXPECT_TRUE(t.panel.lanHien.empty());
    t.chay(EPS + PhongChoi::DOI_U_BAI);
    ASSERT_EQ(t.panel.lanHien.size(), 1U);
    EXPECT_EQ(t.panel.lanHien[0].choNgoi, &p.nguoiChoi());
    EXPECT_EQ(p.may2().trangThai, ChoNgoi::BOC_BAI) << "the drawer did not move meanwhile";
}

// Under the 4-11 rule the human may let a win go: he is marked, play resumes, and he is not
// offered a win again this round unless the advanced rules are on.
TEST(U, AWinLetGoUnderTheFourElevenRuleMarksTheHumanAndPlayResumes) {
    for (bool nangCao : {false, true}) {
        SCOPED_TRACE(nangCao ? "advanced rules" : "basic rules");
        BanThu t(TuyChonBan{.u411 = true, .nangCao = nangCao, .cachAn = KHONG_AN});
        std::array<std::string_view, 4> tay = chiaThang({0});
        tay[1] = "9s";
        t.moBan(keBai(1, tay, "9s 9n 9s"));
        t.may(1).danhTruoc = {bai("9n")};
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI);
        ASSERT_TRUE(t.hien(p.btU));
        EXPECT_TRUE(t.hien(p.btHuy));
        EXPECT_TRUE(p.isDoiChiuU());
        t.bam(p.btHuy);
        ChoNgoi& nguoi = p.nguoiChoi();
        EXPECT_TRUE(nguoi.isBoU);
        EXPECT_TRUE(nguoi.isUBao);
        EXPECT_TRUE(nguoi.isUBaoPhat8D2N);
        EXPECT_EQ(nguoi.sLoi, "Bỏ ù");
        EXPECT_FALSE(t.hien(p.btU));
        t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH - EPS);
        EXPECT_TRUE(p.isKetThucVan()) << "held until play resumes";
        t.chay(EPS);
        EXPECT_FALSE(p.isKetThucVan());
        EXPECT_FALSE(p.isDoiChiuU());
        t.chay(PhongChoi::DOI_DUOI);
        EXPECT_EQ(p.may2().lBaiDuoi.size(), 1U) << "the drawer passes the card";
        // Lý Trưởng draws 9n and passes; then the human draws the last 9s.
        t.chay(PhongChoi::DOI_LUOT_MOI + PhongChoi::DOI_DANH);
        ASSERT_EQ(viTri(p), 0);
        t.bam(p.btBoc);
        EXPECT_EQ(t.hien(p.btU), nangCao);
    }
}

// Quick play under the 4-11 rule: like a computer seat, it takes only a win worth more than 3
// points; a smaller one it lets go as the cancel button does, instead of being fined 11 at the
// declaration.
TEST(U, QuickPlayUnderTheFourElevenRuleTakesOnlyAWinWorthMoreThanThree) {
    struct Ca {
        const char* ten;
        std::string_view tay;
        std::string_view noc;
        double denMoi; // until the win is offered
        bool thang;
    };
    const Ca cac[] = {
        // Tri Huyện draws 9s at once (stock 22): Bạch thủ and Địa ù, 5 points.
        {"worth 5", THANG_9S[1], "9s", PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI, true},
        // Lý Trưởng draws 6n with 21 left: a plain win, 2 points.
        {"worth 2", "2v 2v 2n 2n 4v 4v 4n 4n 5v 5v 5n 5n 6v 6v 8v 8n 9n 9s 6n", "9n 6n 6n",
         PhongChoi::DOI_DANH + 2 * PhongChoi::DOI_LUOT_MOI + PhongChoi::DOI_DANH, false},
    };
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        BanThu t(TuyChonBan{.nghiNhanh = true, .u411 = true, .cachAn = KHONG_AN});
        t.moBan(keBai(1, {ca.tay, "", "", ""}, ca.noc));
        PhongChoi& p = t.p();
        t.chay(ca.denMoi);
        ASSERT_TRUE(t.hien(p.btU));
        ChoNgoi& nguoiBoc = *p.nguoiDangDanh();
        t.chay(PhongChoi::DOI_TU_DONG + PhongChoi::DOI_U_BAI);
        EXPECT_EQ(t.panel.lanHien.size(), ca.thang ? 1U : 0U);
        EXPECT_EQ(p.nguoiChoi().isBoU, !ca.thang);
        if (!ca.thang) {
            EXPECT_EQ(p.nguoiChoi().sLoi, "Bỏ ù");
            t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH + PhongChoi::DOI_DUOI);
            EXPECT_EQ(nguoiBoc.lBaiDuoi.size(), 1U) << "play resumed: the drawer passed";
        }
    }
}

// A win let go on a drawn card under the 4-11 rule: the claim check the offer cut short still
// runs, so the seat holding the other three copies claims the card.
TEST(U, AWinLetGoOnADrawnCardIsStillOpenToAClaim) {
    BanThu t(TuyChonBan{.u411 = true, .cachAn = KHONG_AN});
    // The human wins with 9s as a near-pair of his 9v; Lý Trưởng holds the other three 9s.
    t.moBan(keBai(1, {THANG_9S[2], "", "", "9s 9s 9s"}, "9s"));
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_LUOT_MOI);
    ASSERT_EQ(viTri(p), 2);
    ASSERT_TRUE(t.hien(p.btU));
    t.bam(p.btHuy);
    t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH + EPS);
    EXPECT_EQ(p.nguoiDangChiu(), &p.may3());
    t.chay(PhongChoi::DOI_CHIU);
    int chiu = 0;
    for (const Card* c : p.may3().lBaiAn) {
        chiu += c->cungGiaTri(bai("9s"));
    }
    EXPECT_EQ(chiu, 4);
    EXPECT_TRUE(p.may2().lBaiDuoi.empty()) << "the drawer neither passed nor took it";
}

TEST(U, AWinOfferedOnTheHumansOwnDrawHidesTakeAndPass) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(3, chiaThang({0}), "9s"));
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    t.bam(p.btBoc);
    EXPECT_TRUE(t.hien(p.btU));
    // Passing now would ask for a hand-over behind the held round, and nothing would move.
    EXPECT_FALSE(t.hien(p.btDuoi));
    EXPECT_FALSE(t.hien(p.btAn));
    t.bam(p.btU);
    t.chay(PhongChoi::DOI_U_BAI);
    ASSERT_EQ(t.panel.lanHien.size(), 1U);
    EXPECT_TRUE(p.nguoiChoi().thongKe.isChi);
}

// A trial score under the 4-11 rule runs on copies, the tally included: Lý Trưởng turns down a
// win on his own draw worth only Chì (3 points), the check goes on to the human, and when Lý
// Trưởng later wins on another seat's draw his win counts no Chì.
TEST(U, AWinTurnedDownUnderTheFourElevenRuleLeavesTheSeatsTallyAsItWas) {
    constexpr std::string_view TAY_LY = "2v 2v 2n 2n 4v 4v 4n 4n 5v 5v 5n 5n 6v 6v 8v 8n 9n 9s 6n";
    constexpr std::string_view TAY_BAN = "3v 3v 7v 7v 7n 7n 9v 9v CC CC 3n 3s 8s 8v 4s 4v 5s 5v 6n";
    BanThu t(TuyChonBan{.u411 = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, {TAY_BAN, "", "", TAY_LY}, "9n 6n 6n"));
    PhongChoi& p = t.p();
    ChoNgoi& ly = p.may3();
    const TongKeNguoiChoi truoc = ly.thongKe;
    // Chánh Tổng discards, Tri Huyện draws 9n and passes, Lý Trưởng draws 6n (stock 21).
    t.chay(PhongChoi::DOI_DANH + 2 * PhongChoi::DOI_LUOT_MOI + PhongChoi::DOI_DANH);
    ASSERT_EQ(viTri(p), 3);
    ASSERT_EQ(p.bobai().soBaiConLai(), 21);
    EXPECT_TRUE(ly.isBoU) << "turned down";
    EXPECT_TRUE(t.panel.lanHien.empty());
    EXPECT_FALSE(ly.thongKe.isChi);
    EXPECT_FALSE(ly.thongKe.cardAnCuoi.has_value());
    EXPECT_EQ(ly.thongKe.isDkBachThu, truoc.isDkBachThu);
    EXPECT_EQ(ly.thongKe.iSoAnBon, truoc.iSoAnBon);
    EXPECT_EQ(ly.thongKe.listChan, truoc.listChan);
    EXPECT_EQ(ly.thongKe.dsCuoc(), truoc.dsCuoc());
    EXPECT_TRUE(t.hien(p.btU)) << "the check went on to the human";

    t.bam(p.btHuy);
    // The round's rules changed in its middle (an option changed now applies from the next
    // round): Lý Trưởng's next win, a plain one, then counts what the tally kept.
    p.van.luat.u411 = false;
    t.chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH + PhongChoi::DOI_DUOI);
    ASSERT_EQ(viTri(p), 0);
    t.bam(p.btBoc); // the second 6n: the human let his win go, Lý Trưởng takes this one
    t.chay(PhongChoi::DOI_U_BAI);
    ASSERT_EQ(t.panel.lanHien.size(), 1U);
    EXPECT_EQ(t.panel.lanHien[0].choNgoi, &ly);
    EXPECT_EQ(t.panel.lanHien[0].diemThang, 2) << "a plain win (Xuông), no Chì";
}

TEST(U, AComputerDealtAWinningHandWinsAtOnceUnlessTheFourElevenRuleTurnsItDown) {
    // Seven pairs and three near-pairs: a plain dealt win, Thiên ù alone, 3 points.
    constexpr std::string_view THIEN_U =
        "2v 2v 2n 2n 4v 4v 4n 4n 5v 5v 5n 5n 6v 6v 8v 8n 9n 9s 3v 3n";
    for (bool u411 : {false, true}) {
        SCOPED_TRACE(u411 ? "4-11" : "no 4-11");
        BanThu t(TuyChonBan{.u411 = u411, .cachAn = KHONG_AN});
        t.p().van.nguoiBocCai = 2;
        t.moBan(keBai(1, {"", THIEN_U, "", ""}));
        PhongChoi& p = t.p();
        ChoNgoi& may = p.may1();
        if (!u411) {
            ASSERT_EQ(t.panel.lanHien.size(), 1U);
            EXPECT_EQ(t.panel.lanHien[0].choNgoi, &may);
            EXPECT_TRUE(t.panel.lanHien[0].listU.empty());
            EXPECT_TRUE(may.thongKe.isThienU);
            EXPECT_TRUE(p.daXongVan());
            EXPECT_EQ(p.van.nguoiBocCai, 2) << "a dealt computer win leaves the dealer count";
            t.chay(30.0);
            EXPECT_TRUE(may.lBaiDanh.empty()) << "no turn after the round ended";
            continue;
        }
        EXPECT_TRUE(t.panel.lanHien.empty());
        EXPECT_TRUE(may.isBoU);
        EXPECT_FALSE(may.thongKe.isThienU) << "a dealt win turned down leaves no mark";
        EXPECT_TRUE(may.thongKe.dsCuoc().empty());
        t.chay(PhongChoi::DOI_DANH);
        EXPECT_EQ(may.lBaiDanh.size(), 1U) << "and the dealer plays on";
    }
}

TEST(U, AComputerClaimThatWinsEndsTheRoundWithFourCopies) {
    constexpr std::string_view CHIU_U = "9n 9n 9n 2v 2v 3v 3v 4v 4v 5v 5v 6v 6n 7v 7n 8v 8n 2n 2s";
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(1, {"", "9n", "", CHIU_U}));
    t.may(1).danhTruoc = {bai("9n")};
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH + PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH - EPS);
    EXPECT_TRUE(t.panel.lanHien.empty());
    t.chay(EPS);
    ASSERT_EQ(t.panel.lanHien.size(), 1U);
    ChoNgoi& ly = p.may3();
    EXPECT_EQ(t.panel.lanHien[0].choNgoi, &ly);
    ASSERT_EQ(t.panel.lanHien[0].listU.size(), 4U);
    for (const Card* c : t.panel.lanHien[0].listU) {
        EXPECT_TRUE(c->cungGiaTri(bai("9n")));
    }
    int bon = 0;
    for (const Card* c : ly.lBaiAn) {
        bon += c->cungGiaTri(bai("9n"));
    }
    EXPECT_EQ(bon, 4);
    EXPECT_TRUE(ly.thongKe.isChiuU);
    EXPECT_TRUE(ly.thongKe.isDiaU) << "the stock still full";
    EXPECT_TRUE(ly.lBaiDanh.empty()) << "a winning claim owes no discard";
    EXPECT_TRUE(ly.thongKe.isThong);
}

TEST(U, ThreeUnpairedCardsOfOneRank) {
    struct Ca {
        const char* tay;
        bool baDau;
    };
    const Ca cac[] = {{"7v 7n 7s", true},    {"7v 7v 7n 7s", false}, {"7v 7n", false},
                      {"7v 7n 7s 5v", true}, {"7v 7v 7n 7n", false}, {"7n 7s 7v 7s 7s", true}};
    for (const Ca& ca : cac) {
        std::vector<Card> ban = dsBai(ca.tay);
        DsBai ds;
        for (Card& c : ban) {
            ds.push_back(&c);
        }
        EXPECT_EQ(PhongChoi::isBaDau(bai("7v"), ds), ca.baDau) << ca.tay;
    }
}

} // namespace
} // namespace chan::thu
