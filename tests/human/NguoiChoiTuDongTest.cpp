// Quick play: the moves made for a player who does not move in time, and the player's own
// moves cancelling them.

#include "NguoiChoiBan.h"

namespace chan::test {
namespace {

constexpr std::string_view TAY16 = "V2 V2 N3 N3 S4 S4 V6 N6 S6 V3 S2 N4 C V9 N8 S7";
// The human as dealer: arranged, the last lone card of this hand is N4.
const std::string TAY_CAI = std::string(TAY16) + " V5 N2 S3 N9";

class NguoiChoiTuDongTest : public NguoiChoiTest {
protected:
    void SetUp() override {
        NguoiChoiTest::SetUp();
        choiNhanh();
    }
};

struct DanhCai {
    const char* ten;
    const char* chon; // selected before the time runs out; empty for none
    const char* danh; // the card discarded for the player
};

class NguoiChoiDanhCaiTest : public NguoiChoiTuDongTest,
                             public ::testing::WithParamInterface<DanhCai> {};

TEST_P(NguoiChoiDanhCaiTest, DealerIsDiscardedForAfterElevenSeconds) {
    const DanhCai& c = GetParam();
    chia(kichBan(BAN, {TAY_CAI, "", "", ""}));
    denLuotNguoi();
    if (*c.chon) {
        chonBai(c.chon);
    }
    chay(10.99);
    EXPECT_TRUE(nguoi().lBaiDanh.empty());
    EXPECT_EQ(nguoi().lBaiTrenTay.size(), 20u);
    chay(0.01);
    EXPECT_EQ(viet(nguoi().lBaiDanh), c.danh);
    EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    EXPECT_EQ(toast(), "");
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(, NguoiChoiDanhCaiTest,
                         ::testing::Values(DanhCai{"LastLegalCard", "", "N4"},
                                           DanhCai{"SelectedCard", "S7", "S7"}),
                         [](const auto& info) { return std::string(info.param.ten); });

TEST_F(NguoiChoiTuDongTest, UntouchedTurnDrawsAfterTenSecondsAndPassesTenSecondsLater) {
    chia(kichBan(MAY3, {std::string(TAY16) + " V5 N2 S3", "", "", may3CaiDanh("V5")}, "S9"));
    denLuotNguoi();
    const int noc = ban->bobai().soBaiConLai();

    chay(9.99);
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc);
    chay(0.01);
    ASSERT_EQ(ban->bobai().soBaiConLai(), noc - 1);
    EXPECT_EQ(nguoi().trangThai, ChoNgoi::BOC_BAI);
    EXPECT_EQ(moi(), "S9");
    EXPECT_EQ(nutHien(), "an duoi");

    chay(9.99);
    EXPECT_TRUE(nguoi().lBaiDuoi.empty());
    chay(0.01);
    EXPECT_EQ(viet(nguoi().lBaiDuoi), "S9");
    chay(KHUNG);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
    kiemTraBan();
}

TEST_F(NguoiChoiTuDongTest, DrawButtonCancelsTheAutomaticDrawAndStartsThePassCountdown) {
    chia(kichBan(MAY3, {std::string(TAY16) + " V5 N2 S3", "", "", may3CaiDanh("V5")}, "S9"));
    denLuotNguoi();
    const int noc = ban->bobai().soBaiConLai();
    chay(5.0);
    bam(ban->btBoc);
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_BOC));

    // At the 10 s of the cancelled draw nothing is drawn again.
    chay(5.0);
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc - 1);
    EXPECT_TRUE(nguoi().lBaiDuoi.empty());
    chay(5.0);
    EXPECT_EQ(viet(nguoi().lBaiDuoi), "S9");
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc - 1);
}

TEST_F(NguoiChoiTuDongTest, TakeIsFollowedByTheAutomaticDiscardTenSecondsLater) {
    chia(kichBan(MAY3, {std::string(TAY16) + " N5 S5 S5", "", "", may3CaiDanh("V5")}));
    denLuotNguoi();
    const int noc = ban->bobai().soBaiConLai();
    chay(3.0);
    chonBai("N5");
    bam(ban->btAn);
    ASSERT_EQ(nguoi().lBaiAn.size(), 2u);
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_BOC));

    // The selected card breaks a rule: the last legal card of the hand goes instead.
    chonBai("S5");
    Bai* s5 = nguoi().baiDuocChonView();
    chay(9.99);
    EXPECT_TRUE(nguoi().lBaiDanh.empty());
    chay(0.01);
    EXPECT_EQ(viet(nguoi().lBaiDanh), "S2");
    // The card left selected is dropped back into the fan.
    EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    EXPECT_FLOAT_EQ(s5->nenY(), Bai::BAI_CAO);
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(nguoi().isBao);
    // The cancelled draw never came.
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc);
    kiemTraBan();
}

TEST_F(NguoiChoiTuDongTest, DiscardButtonCancelsTheAutomaticDiscard) {
    chia(kichBan(BAN, {TAY_CAI, "", "", ""}));
    denLuotNguoi();
    chonBai("S7");
    bam(ban->btDanh);
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_DANH));
    chay(11.0);
    EXPECT_EQ(viet(nguoi().lBaiDanh), "S7");
}

TEST_F(NguoiChoiTuDongTest, WithoutQuickPlayATurnWaitsForTheButtons) {
    tuyChon(HangSo::KEY_NGHI_NHANH, 0);
    chia(kichBan(MAY3, {std::string(TAY16) + " V5 N2 S3", "", "", may3CaiDanh("V5")}));
    denLuotNguoi();
    const int noc = ban->bobai().soBaiConLai();
    chay(120.0);
    EXPECT_EQ(ban->nguoiDangDanh(), &nguoi());
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc);
    EXPECT_EQ(nutHien(), "boc an");
}

} // namespace
} // namespace chan::test
