// The human seat's fan and buttons at the start of a round: the deal laid out in the fan, the
// buttons of the dealer's first turn, and a winning dealt hand offered to the player.

#include "NguoiChoiBan.h"
#include "rules/KiemTraU.h"

namespace chan::test {
namespace {

// Sixteen cards of the human's hand used across the tests: three pairs, one near-pair, lone
// cards, no three identical cards, nothing of rank 5.
constexpr std::string_view TAY16 = "V2 V2 N3 N3 S4 S4 V6 N6 S6 V3 S2 N4 C V9 N8 S7";
// Six pairs and four near-pairs: a win on the dealt hand.
constexpr std::string_view TAY_THIEN_U =
    "V2 V2 N2 N2 V3 V3 N3 N3 V4 V4 N4 N4 V5 N5 V6 N6 V7 N7 S8 N8";

class NguoiChoiNutTest : public NguoiChoiTest {};

TEST_F(NguoiChoiNutTest, DealtHandIsLaidOutInTheFanAsTappableCards) {
    chia(kichBan(MAY3, {std::string(TAY16) + " V5 N2 S3", "", "", may3CaiDanh("V5")}));

    ASSERT_EQ(nguoi().lBaiTrenTay.size(), 19u);
    EXPECT_EQ(quat(), tay());
    for (Bai* bai : nguoi().dsBaiTay->ListBai()) {
        EXPECT_TRUE(bai->isEnabledButton());
        EXPECT_FLOAT_EQ(bai->scale().x, Bai::SCALE_NGUOI_CHOI);
    }
    EXPECT_FALSE(nguoi().isMay);
    kiemTraBan();
}

struct LuotDau {
    const char* ten;
    int cai;
    std::string tayBan;
    // Buttons once the human holds the turn.
    const char* nut;
};

class NguoiChoiLuotDauTest : public NguoiChoiTest, public ::testing::WithParamInterface<LuotDau> {};

TEST_P(NguoiChoiLuotDauTest, ButtonsOfTheFirstTurn) {
    const LuotDau& c = GetParam();
    chia(kichBan(c.cai, {c.tayBan, "", "", c.cai == MAY3 ? may3CaiDanh("V5") : ""}));
    if (c.cai != BAN) {
        // A computer dealer's turn: none of the human's buttons.
        EXPECT_EQ(nutHien(), "");
    }
    denLuotNguoi();
    EXPECT_EQ(nutHien(), c.nut);
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(
    , NguoiChoiLuotDauTest,
    ::testing::Values(
        // The dealer discards first: neither draw nor take.
        LuotDau{"HumanDealer", BAN, std::string(TAY16) + " V5 N2 S3 N9", "danh"},
        // After the dealer's discard the human takes it or draws.
        LuotDau{"AfterComputerDealer", MAY3, std::string(TAY16) + " V5 N2 S3", "boc an"}),
    [](const auto& info) { return std::string(info.param.ten); });

TEST_F(NguoiChoiNutTest, ReportedPlayerIsNeverShownTheTakeButton) {
    // A take that breaks a rule, made under the advanced rules, reports the player: at his
    // next turn he may only draw.
    nangCao();
    chia(kichBan(MAY3, {std::string(TAY16) + " N5 N2 S3", "", "", may3CaiDanh("V5")}));
    denLuotNguoi();
    chonBai("V6");
    bam(ban->btAn);
    ASSERT_TRUE(nguoi().isBao);
    chonBai("S2");
    bam(ban->btDanh);
    chay(1.0);
    ASSERT_NE(ban->nguoiDangDanh(), &nguoi());

    denLuotNguoi(60.0);
    EXPECT_EQ(nutHien(), "boc");
    kiemTraBan();
}

struct UChia {
    int nhanh;
    int u411;
    const char* nut;
};

class NguoiChoiUChiaTest : public NguoiChoiTest, public ::testing::WithParamInterface<UChia> {};

TEST_P(NguoiChoiUChiaTest, DealtWinIsOfferedNotTaken) {
    const UChia& c = GetParam();
    tuyChon(HangSo::KEY_NGHI_NHANH, c.nhanh);
    tuyChon(HangSo::KEY_U_4_11, c.u411);
    const KichBanChia kb = kichBan(BAN, {std::string(TAY_THIEN_U), "", "", ""});
    chia(kb);
    ASSERT_GE(KiemTraU::kiemTraU(nguoi().lBaiTrenTay, {}, nullptr, false), 0);

    denLuotNguoi();
    EXPECT_EQ(nutHien(), c.nut);
    EXPECT_TRUE(nguoi().thongKe.isThienU);
    EXPECT_EQ(ban->isScheduled(PhongChoi::TU_U), c.nhanh == 1);
    // Offered only: the round goes on until the player wins.
    EXPECT_FALSE(ban->daXongVan());
    EXPECT_EQ(nguoi().lBaiTrenTay.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(, NguoiChoiUChiaTest,
                         ::testing::Values(UChia{0, 0, "danh u"}, UChia{1, 0, "danh u"},
                                           UChia{0, 1, "danh u huy"}, UChia{1, 1, "danh u huy"}),
                         [](const auto& info) {
                             return "nhanh" + std::to_string(info.param.nhanh) + "_u411_" +
                                    std::to_string(info.param.u411);
                         });

TEST_F(NguoiChoiNutTest, QuickPlayWinsADealtWinAfterTenSecondsBeforeTheDiscard) {
    choiNhanh();
    chia(kichBan(BAN, {std::string(TAY_THIEN_U), "", "", ""}));
    denLuotNguoi();
    ASSERT_TRUE(ban->isScheduled(PhongChoi::TU_DANH));

    chay(9.99);
    EXPECT_FALSE(ban->isKetThucVan());
    chay(0.01);
    // The win holds the round at once; the automatic discard due at 11 s is gone.
    EXPECT_TRUE(ban->isKetThucVan());
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_DANH));
    EXPECT_EQ(nutHien(), "");
    chay(2.0);
    EXPECT_TRUE(ban->daXongVan());
    EXPECT_TRUE(nguoi().lBaiDanh.empty());
    EXPECT_TRUE(nguoi().thongKe.isThienU);
}

struct UChia411 {
    const char* ten;
    std::string_view tay;
    bool thang; // quick play takes the win (else it lets it go, as the cancel button does)
};

class NguoiChoiUChia411Test : public NguoiChoiTest,
                              public ::testing::WithParamInterface<UChia411> {};

TEST_P(NguoiChoiUChia411Test, QuickPlayUnderTheFourElevenRuleTakesOnlyADealtWinWorthMoreThanThree) {
    // A win of 3 points or fewer would be fined 11 at the declaration.
    const UChia411& c = GetParam();
    choiNhanh();
    tuyChon(HangSo::KEY_U_4_11, 1);
    chia(kichBan(BAN, {std::string(c.tay), "", "", ""}));
    denLuotNguoi();
    chay(PhongChoi::DOI_TU_DONG + KHUNG);
    EXPECT_EQ(ban->isKetThucVan(), c.thang);
    EXPECT_EQ(nguoi().isBoU, !c.thang);
    if (c.thang) {
        chay(PhongChoi::DOI_U_BAI + KHUNG);
        EXPECT_TRUE(ban->daXongVan());
        return;
    }
    EXPECT_EQ(nguoi().sLoi, "Bỏ ù");
    // Play resumes with the dealer's discard, made for him 10 s later.
    chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH);
    EXPECT_EQ(nutHien(), "danh");
    chay(PhongChoi::DOI_TU_DONG);
    EXPECT_EQ(nguoi().lBaiDanh.size(), 1u);
    EXPECT_FALSE(ban->daXongVan());
    EXPECT_FALSE(nguoi().thongKe.isThienU);
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(, NguoiChoiUChia411Test,
                         ::testing::Values(
                             // Seven pairs and three near-pairs: Thiên ù alone, 3 points.
                             UChia411{"ThienUAlone",
                                      "V2 V2 N2 N2 V4 V4 N4 N4 V5 V5 N5 N5 V6 V6 V8 N8 N9 S9 V3 N3",
                                      false},
                             // Bạch thủ and Thiên ù, 5 points.
                             UChia411{"BachThuThienU", TAY_THIEN_U, true}),
                         [](const auto& info) { return std::string(info.param.ten); });

TEST_F(NguoiChoiNutTest, WinButtonWinsTheDealtHand) {
    chia(kichBan(BAN, {std::string(TAY_THIEN_U), "", "", ""}));
    denLuotNguoi();
    bam(ban->btU);
    chay(2.0);
    EXPECT_TRUE(ban->daXongVan());
    EXPECT_TRUE(nguoi().thongKe.isThienU);
    EXPECT_EQ(ban->van.nguoiBocCai, BAN);
}

TEST_F(NguoiChoiNutTest, DiscardingInsteadOfWinningLetsTheDealtWinGo) {
    // Left on offer, the win button would later win on a hand that no longer wins, and the
    // tally would count the dealt win for any later win.
    choiNhanh();
    tuyChon(HangSo::KEY_U_4_11, 1);
    chia(kichBan(BAN, {std::string(TAY_THIEN_U), "", "", ""}));
    denLuotNguoi();
    chonBai("S8");
    bam(ban->btDanh);

    EXPECT_EQ(nutHien(), "");
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_U));
    EXPECT_TRUE(nguoi().isBoU);
    EXPECT_FALSE(nguoi().thongKe.isThienU);
    EXPECT_EQ(viet(nguoi().lBaiDanh), "S8");
    chay(12.0);
    EXPECT_FALSE(ban->daXongVan());
    EXPECT_NE(ban->nguoiDangDanh(), &nguoi());
    kiemTraBan();
}

TEST_F(NguoiChoiNutTest, CancelledDealtWinLeavesNoCombinationOnTheTally) {
    tuyChon(HangSo::KEY_U_4_11, 1);
    chia(kichBan(BAN, {std::string(TAY_THIEN_U), "", "", ""}));
    denLuotNguoi();
    bam(ban->btHuy);
    EXPECT_TRUE(nguoi().isBoU);
    EXPECT_EQ(nguoi().sLoi, "Bỏ ù");

    // Play resumes with the dealer's discard.
    chay(3.0);
    ASSERT_EQ(nutHien(), "danh");
    chonBai("S8");
    bam(ban->btDanh);
    EXPECT_FALSE(nguoi().thongKe.isThienU);
    kiemTraBan();
}

} // namespace
} // namespace chan::test
