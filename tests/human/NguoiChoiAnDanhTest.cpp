// The take and discard buttons: every move checked against the rules; without the advanced rules
// an illegal move is refused with its message, with them it is made and recorded.

#include "NguoiChoiBan.h"

namespace chan::test {
namespace {

// Sixteen cards of the human's hand: three pairs, one near-pair, lone cards, nothing of rank 5.
// Arranged, its lone cards end with V3 and S2.
constexpr std::string_view TAY16 = "V2 V2 N3 N3 S4 S4 V6 N6 S6 V3 S2 N4 C V9 N8 S7";

class NguoiChoiAnDanhTest : public NguoiChoiTest {
protected:
    // "Lý Trưởng" deals and discards V5; the human, holding TAY16 and `them`, is to move.
    void chiaVaDoiV5(std::string_view them) {
        chia(kichBan(MAY3,
                     {std::string(TAY16) + " " + std::string(them), "", "", may3CaiDanh("V5")}));
        denLuotNguoi();
        ASSERT_EQ(moi(), "V5");
    }
};

struct An {
    const char* ten;
    const char* them; // the human's three cards besides TAY16
    const char* chon; // the card he takes V5 with
    int nangCao;
    const char* thongBao; // the toast; empty for a legal take
    bool daAn;            // the take was made
    bool isTreoTranh, isUBao, isBao;
    const char* sLoi;
};

class NguoiChoiAnTest : public NguoiChoiAnDanhTest, public ::testing::WithParamInterface<An> {};

TEST_P(NguoiChoiAnTest, TakeIsCheckedThenMadeOrRefused) {
    const An& c = GetParam();
    tuyChon(HangSo::KEY_NANG_CAO, c.nangCao);
    chiaVaDoiV5(c.them);
    const std::string tayTruoc = tay();

    chonBai(c.chon);
    bam(ban->btAn);

    EXPECT_EQ(toast(), c.thongBao);
    if (*c.thongBao) {
        EXPECT_TRUE(log.contains(c.thongBao));
    }
    if (c.daAn) {
        EXPECT_EQ(vietSapXep(nguoi().lBaiAn), vietSapXep(BaiMau(std::string("V5 ") + c.chon).ds()));
        EXPECT_EQ(nguoi().lBaiTrenTay.size(), 18u);
        EXPECT_EQ(moi(), "");
        EXPECT_EQ(nutHien(), "danh");
        EXPECT_EQ(nguoi().dsBaiAn->danhSachTren().soBai(), 1u);
        EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    } else {
        // Refused: nothing moved, the card stays selected for another try.
        EXPECT_EQ(tay(), tayTruoc);
        EXPECT_TRUE(nguoi().lBaiAn.empty());
        EXPECT_EQ(moi(), "V5");
        EXPECT_EQ(nutHien(), "boc an");
        ASSERT_NE(nguoi().baiDuocChonView(), nullptr);
        EXPECT_EQ(vietQuan(*nguoi().baiDuocChonView()->card()), c.chon);
    }
    EXPECT_EQ(nguoi().isTreoTranh, c.isTreoTranh);
    EXPECT_EQ(nguoi().isUBao, c.isUBao);
    EXPECT_EQ(nguoi().isBao, c.isBao);
    EXPECT_EQ(nguoi().sLoi, c.sLoi);
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(
    , NguoiChoiAnTest,
    ::testing::Values(
        An{"Pair", "V5 N2 S3", "V5", 0, "", true, false, false, false, ""},
        An{"PairUnderAdvancedRules", "V5 N2 S3", "V5", 1, "", true, false, false, false, ""},
        An{"TreoTranhRefused", "V5 N5 S3", "N5", 0, "Ăn treo tranh", false, false, false, false,
           ""},
        An{"TreoTranhRecorded", "V5 N5 S3", "N5", 1, "Ăn treo tranh", true, true, false, false, ""},
        An{"ChonCaRefused", "N5 S5 S3", "N5", 0, "Ăn chọn cạ", false, false, false, false, ""},
        An{"ChonCaRecorded", "N5 S5 S3", "N5", 1, "Ăn chọn cạ", true, false, true, false,
           "Ăn chọn cạ"},
        An{"NotAPairRefused", "N5 N2 S3", "V6", 0, "Không phải chắn cạ", false, false, false, false,
           ""},
        An{"NotAPairRecorded", "N5 N2 S3", "V6", 1, "Không phải chắn cạ", true, false, false, true,
           "Không phải chắn cạ"}),
    [](const auto& info) { return std::string(info.param.ten); });

TEST_F(NguoiChoiAnDanhTest, GivenUpWinKeepsItsTextWhenATakeIsRecorded) {
    nangCao();
    chiaVaDoiV5("N5 S5 S3");
    nguoi().isUBaoPhat8D2N = true;
    nguoi().sLoi = "Bỏ ù";
    chonBai("N5");
    bam(ban->btAn);
    EXPECT_TRUE(nguoi().isUBao);
    EXPECT_EQ(nguoi().sLoi, "Bỏ ù");
}

TEST_F(NguoiChoiAnDanhTest, ViolationMessageShowsForOneSecond) {
    chiaVaDoiV5("V5 N5 S3");
    chonBai("N5");
    bam(ban->btAn);
    chay(0.99);
    EXPECT_EQ(toast(), "Ăn treo tranh");
    chay(0.01);
    EXPECT_EQ(toast(), "");
}

TEST_F(NguoiChoiAnDanhTest, PressWithNothingSelectedOrNothingOnOfferDoesNothing) {
    chiaVaDoiV5("V5 N2 S3");
    const std::string tayTruoc = tay();
    bam(ban->btAn);
    EXPECT_EQ(tay(), tayTruoc);
    EXPECT_EQ(moi(), "V5");
    EXPECT_EQ(toast(), "");

    // The card on offer gone (taken by another hand), a take has nothing to take.
    chonBai("V5");
    Card* const cuaTren = std::exchange(ban->van.baiCuaTren, nullptr);
    nguoi().onClikAn();
    EXPECT_EQ(tay(), tayTruoc);
    EXPECT_TRUE(nguoi().lBaiAn.empty());
    ban->van.baiCuaTren = cuaTren;
}

struct Danh {
    const char* ten;
    const char* chon;
    int nangCao;
    const char* thongBao;
    bool daDanh;
    bool isBao;
};

class NguoiChoiDanhTest : public NguoiChoiAnDanhTest, public ::testing::WithParamInterface<Danh> {};

TEST_P(NguoiChoiDanhTest, DiscardIsCheckedThenMadeOrRefused) {
    // After taking V5 with N5 (a near-pair), discarding the other 5s breaks a rule.
    const Danh& c = GetParam();
    tuyChon(HangSo::KEY_NANG_CAO, c.nangCao);
    chiaVaDoiV5("N5 S5 S5");
    chonBai("N5");
    bam(ban->btAn);
    ASSERT_EQ(nutHien(), "danh");

    chonBai(c.chon);
    bam(ban->btDanh);
    chay(KHUNG);

    EXPECT_EQ(toast(), c.thongBao);
    if (c.daDanh) {
        EXPECT_EQ(viet(nguoi().lBaiDanh), c.chon);
        EXPECT_EQ(nguoi().lBaiTrenTay.size(), 17u);
        EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
        EXPECT_EQ(nutHien(), "");
        EXPECT_EQ(nguoi().baiDuocChonView(), nullptr);
    } else {
        // Refused: the card stays selected for another try.
        EXPECT_TRUE(nguoi().lBaiDanh.empty());
        EXPECT_EQ(nguoi().lBaiTrenTay.size(), 18u);
        EXPECT_EQ(ban->nguoiDangDanh(), &nguoi());
        EXPECT_EQ(nutHien(), "danh");
        ASSERT_NE(nguoi().baiDuocChonView(), nullptr);
        EXPECT_EQ(vietQuan(*nguoi().baiDuocChonView()->card()), c.chon);
    }
    EXPECT_EQ(nguoi().isBao, c.isBao);
    // A discard never writes the round's violation text.
    EXPECT_EQ(nguoi().sLoi, "");
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(
    , NguoiChoiDanhTest,
    ::testing::Values(Danh{"Legal", "S2", 0, "", true, false},
                      Danh{"IllegalRefused", "S5", 0, "Ăn cạ đánh con cùng hàng", false, false},
                      Danh{"IllegalRecorded", "S5", 1, "Ăn cạ đánh con cùng hàng", true, true}),
    [](const auto& info) { return std::string(info.param.ten); });

class NguoiChoiKhongBaiDanhTest : public NguoiChoiAnDanhTest,
                                  public ::testing::WithParamInterface<int> {
protected:
    // The human has taken and must discard, but every card of his hand was passed by him
    // earlier: no discard is legal.
    void khongConBaiHopLe() {
        chiaVaDoiV5("N5 S5 S5");
        chonBai("N5");
        bam(ban->btAn);
        ASSERT_EQ(nutHien(), "danh");
        daDuoi = BaiMau();
        for (const Card* c : nguoi().lBaiTrenTay) {
            nguoi().lBaiDuoi.push_back(daDuoi.them(vietQuan(*c)));
        }
        ASSERT_FALSE(nguoi().coBaiDanhHopLe());
    }
    BaiMau daDuoi;
};

TEST_P(NguoiChoiKhongBaiDanhTest, DiscardIsNotRefusedWhenNoCardIsLegal) {
    // Refusing every card would leave the player no move and stop the round.
    tuyChon(HangSo::KEY_NANG_CAO, GetParam());
    khongConBaiHopLe();
    chonBai("S5");
    bam(ban->btDanh);
    chay(KHUNG);
    EXPECT_EQ(viet(nguoi().lBaiDanh), "S5");
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(nguoi().isBao);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
    EXPECT_EQ(quat(), tay());
}

TEST_P(NguoiChoiKhongBaiDanhTest, AutomaticDiscardPlaysTheLastCardWhenNoCardIsLegal) {
    tuyChon(HangSo::KEY_NANG_CAO, GetParam());
    choiNhanh();
    khongConBaiHopLe();
    chonBai("S5");
    chay(PhongChoi::DOI_TU_DONG);
    EXPECT_EQ(viet(nguoi().lBaiDanh), "S2");
    EXPECT_FALSE(nguoi().isBao);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
    EXPECT_EQ(quat(), tay());
}

INSTANTIATE_TEST_SUITE_P(, NguoiChoiKhongBaiDanhTest, ::testing::Values(0, 1),
                         [](const auto& info) {
                             return info.param ? std::string("AdvancedRules")
                                               : std::string("PlainRules");
                         });

} // namespace
} // namespace chan::test
