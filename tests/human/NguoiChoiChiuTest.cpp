// Claims offered to the human: the claim button, a claim let go, and a claim on the human's own
// drawn card answered with a take or a pass.

#include "NguoiChoiBan.h"

namespace chan::test {
namespace {

// Three V5 and sixteen cards without a 5.
constexpr std::string_view TAY_BA_V5 = "V5 V5 V5 V2 V2 N3 N3 S4 S4 V6 N6 S6 V3 S2 N4 C V9 N8 S7";
// Three V5 and four pairs and four near-pairs: claiming a fourth V5 wins.
constexpr std::string_view TAY_CHIU_U = "V5 V5 V5 V2 V2 N2 N2 V3 V3 N3 N3 V4 N4 V6 N6 V7 N7 S8 N8";
// Three S6 and sixteen other cards, none of three.
constexpr std::string_view TAY_BA_S6 = "S6 S6 S6 V2 V2 N3 N3 S4 S4 V6 N6 V3 S2 N4 C V9 N8 S7 N2";

class NguoiChoiChiuTest : public NguoiChoiTest {
protected:
    // After a claim that does not win: his ordinary discard, then the turn passes on.
    void danhS2ChuyenLuot() {
        chonBai("S2");
        bam(ban->btDanh);
        chay(KHUNG);
        EXPECT_EQ(viet(nguoi().LBDanh()), "S2");
        EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
        kiemTraBan();
    }

    // "Lý Trưởng" deals and discards V5; the human holds `tayBan`.
    void chiaV5(std::string_view tayBan) {
        chia(kichBan(MAY3, {std::string(tayBan), "", "", may3CaiDanh("V5")}));
        chay(PhongChoi::DOI_DANH);
        ASSERT_EQ(moi(), "V5");
    }
};

TEST_F(NguoiChoiChiuTest, ClaimButtonClaimsTheDiscardAndAsksForTheNextDiscard) {
    chiaV5(TAY_BA_V5);
    ASSERT_TRUE(ban->isDoiChiuU());
    ASSERT_EQ(nutHien(), "chiu huy");
    EXPECT_EQ(vibration.count(), 1);

    bam(ban->btChiu);
    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_EQ(viet(nguoi().lBaiAn), "V5 V5 V5 V5");
    EXPECT_EQ(nguoi().lBaiTrenTay.size(), 16u);
    EXPECT_EQ(nguoi().thongKe.iSoChiu, 1);
    // The claimer sat right after "Lý Trưởng": the turn is his, his discard an ordinary one.
    EXPECT_EQ(ban->nguoiDangDanh(), &nguoi());
    EXPECT_EQ(nutHien(), "danh");
    kiemTraBan();

    danhS2ChuyenLuot();
}

TEST_F(NguoiChoiChiuTest, ClaimOfTheOwnDrawnCardIsFollowedByAnOrdinaryTurnEnd) {
    choiNhanh();
    chia(kichBan(MAY3, {std::string(TAY_BA_S6), "", "", may3CaiDanh("V5")}, "S6"));
    denLuotNguoi();
    bam(ban->btBoc);
    ASSERT_EQ(nutHien(), "an duoi chiu huy");

    bam(ban->btChiu);
    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_EQ(viet(nguoi().lBaiAn), "S6 S6 S6 S6");
    EXPECT_EQ(nutHien(), "danh");
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_DUOI));
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_BO_CHIU));
    EXPECT_TRUE(ban->isScheduled(PhongChoi::TU_DANH));
    kiemTraBan();

    danhS2ChuyenLuot();
}

TEST_F(NguoiChoiChiuTest, WinningClaimEndsTheRoundWithoutAskingForADiscard) {
    choiNhanh();
    chiaV5(TAY_CHIU_U);
    ASSERT_TRUE(ban->isScheduled(PhongChoi::TU_BO_CHIU));
    ASSERT_TRUE(nguoi().isThinking);

    bam(ban->btChiu);
    EXPECT_TRUE(ban->daXongVan());
    EXPECT_TRUE(nguoi().thongKe.isChiuU);
    EXPECT_EQ(nutHien(), "");
    EXPECT_FALSE(nguoi().isThinking);
    EXPECT_FALSE(nguoi().toiLuot->isShown());
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_DANH));
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_BO_CHIU));
}

TEST_F(NguoiChoiChiuTest, ClaimPressWithoutThreeCopiesOnlyClosesTheWait) {
    chiaV5("V5 V5 V2 V2 N3 N3 S4 S4 V6 N6 S6 V3 S2 N4 C V9 N8 S7 N2");
    denLuotNguoi();
    const std::string tayTruoc = tay();
    // A claim left open on a card the hand holds only two of.
    ban->van.doiChiuU = true;
    ban->moNuoc(NuocDi::Loai::Chiu, true);
    ban->btChiu->click();
    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_EQ(tay(), tayTruoc);
    EXPECT_TRUE(nguoi().lBaiAn.empty());
    EXPECT_EQ(moi(), "V5");
}

struct BoChiu {
    const char* ten;
    int cai;
    std::string tayBan;
    bool tuDong; // let go by quick play's automatic refusal instead of the cancel button
    int tiep;    // the seat whose turn follows
    const char* nut;
};

class NguoiChoiBoChiuTest : public NguoiChoiTest, public ::testing::WithParamInterface<BoChiu> {};

TEST_P(NguoiChoiBoChiuTest, ClaimOfADiscardLetGoPassesTheTurnOn) {
    // Play goes on as after a discard nobody claims: the discard stays on offer and the turn
    // passes to the seat after the one that discarded.
    const BoChiu& c = GetParam();
    tuyChon(HangSo::KEY_NGHI_NHANH, c.tuDong ? 1 : 0);
    chia(kichBan(c.cai, {c.tayBan, "", "", c.cai == MAY3 ? may3CaiDanh("V5") : ""}));
    if (c.cai == BAN) {
        denLuotNguoi();
        chonBai("V5");
        bam(ban->btDanh);
    } else {
        chay(PhongChoi::DOI_DANH);
    }
    ASSERT_EQ(moi(), "V5");
    ASSERT_TRUE(ban->isDoiChiuU());
    ASSERT_EQ(nutHien(), "chiu huy");

    if (c.tuDong) {
        chay(PhongChoi::DOI_TU_DONG);
    } else {
        bam(ban->btHuy);
    }
    EXPECT_EQ(nutHien(), "");
    chay(PhongChoi::DOI_CHOI_TIEP + PhongChoi::DOI_DANH + KHUNG);

    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_FALSE(nguoi().isBoU);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->choNgoi(c.tiep));
    EXPECT_EQ(nutHien(), c.nut);
    EXPECT_EQ(moi(), "V5");
    EXPECT_TRUE(nguoi().lBaiAn.empty());
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(
    , NguoiChoiBoChiuTest,
    ::testing::Values(
        BoChiu{"CancelButton", MAY3, std::string(TAY_BA_V5), false, BAN, "boc an"},
        BoChiu{"AutomaticRefusal", MAY3, std::string(TAY_BA_V5), true, BAN, "boc an"},
        // The human discards the fourth V5 of his hand and is offered its claim himself.
        BoChiu{"OwnDiscard", BAN, "V5 " + std::string(TAY_BA_V5), false, MAY1, ""}),
    [](const auto& info) { return std::string(info.param.ten); });

// Three V4, seven pairs, the Chi chi card and S6: after claiming a fourth V4 its last legal card,
// and so its return discard, is S6.
constexpr std::string_view TAY_BA_V4 = "V4 V4 V4 V3 V3 N5 N5 S5 S5 V5 V5 S3 S3 N2 N2 S2 S2 C S6";

struct TraLoiChiu {
    const char* ten;
    bool an;     // answered with a take (under the advanced rules) instead of a pass
    bool traCua; // the card on offer is a return discard standing in for his drawn card
    bool choiNhanh;
};

class NguoiChoiChiuBocTest : public NguoiChoiTest,
                             public ::testing::WithParamInterface<TraLoiChiu> {};

TEST_P(NguoiChoiChiuBocTest, TakeOrPassClosesAClaimOfferedOnTheOwnDrawnCard) {
    const TraLoiChiu& c = GetParam();
    if (c.choiNhanh) {
        choiNhanh();
    }
    if (c.an) {
        nangCao();
    }
    if (c.traCua) {
        // He draws V4; "Tri Huyện" claims it and returns S6 in its place, of which he holds
        // three: the claim of S6 is offered beside his take and pass.
        chia(kichBan(MAY3, {std::string(TAY_BA_S6), "", std::string(TAY_BA_V4), may3CaiDanh("V5")},
                     "V4"));
        denLuotNguoi();
        bam(ban->btBoc);
        ASSERT_EQ(ban->nguoiDangChiu(), &ban->may2());
        chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH + PhongChoi::DOI_TRA_CUA + KHUNG);
        ASSERT_TRUE(ban->isDangTraCua());
    } else {
        chia(kichBan(MAY3, {std::string(TAY_BA_S6), "", "", may3CaiDanh("V5")}, "S6"));
        denLuotNguoi();
        bam(ban->btBoc);
    }
    ASSERT_EQ(moi(), "S6");
    ASSERT_TRUE(ban->isDoiChiuU());
    ASSERT_EQ(nutHien(), "an duoi chiu huy");

    if (c.an) {
        chonBai("S6");
        bam(ban->btAn);
        EXPECT_TRUE(nguoi().isTreoTranh);
        EXPECT_EQ(toast(), "Chíu được nhưng lại ăn thường");
    } else {
        bam(ban->btDuoi);
    }
    // The offer is closed: no claim wait, no claim buttons, no automatic refusal pending.
    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_FALSE(ban->isDangTraCua());
    EXPECT_FALSE(ban->isScheduled(PhongChoi::TU_BO_CHIU));
    EXPECT_EQ(nutHien(), c.an ? "danh" : "");
    if (c.an) {
        chonBai("S2");
        bam(ban->btDanh);
    }

    // Play goes on: "Chánh Tổng" draws 4 s into his turn.
    const int noc = ban->bobai().soBaiConLai();
    chay(PhongChoi::DOI_LUOT_MOI + KHUNG);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
    EXPECT_EQ(ban->bobai().soBaiConLai(), noc - 1);
    kiemTraBan();
}

INSTANTIATE_TEST_SUITE_P(
    , NguoiChoiChiuBocTest,
    ::testing::Values(TraLoiChiu{"Pass", false, false, true}, TraLoiChiu{"Take", true, false, true},
                      TraLoiChiu{"PassAReturnDiscard", false, true, false},
                      TraLoiChiu{"TakeAReturnDiscard", true, true, false},
                      TraLoiChiu{"PassAReturnDiscardQuickPlay", false, true, true}),
    [](const auto& info) { return std::string(info.param.ten); });

TEST_F(NguoiChoiChiuTest, AClaimOnTheOwnDrawnCardLetGoByQuickPlayKeepsTheTurnUntilItIsAnswered) {
    // The take and pass buttons of the turn stood beside the offer; none may be pressed while
    // play waits to resume, or the take would be followed by a hand-over of the turn.
    choiNhanh();
    nangCao();
    chia(kichBan(MAY3, {std::string(TAY_BA_S6), "", "", may3CaiDanh("V5")}, "S6"));
    denLuotNguoi();
    bam(ban->btBoc);
    ASSERT_EQ(nutHien(), "an duoi chiu huy");

    chay(PhongChoi::DOI_TU_DONG);
    EXPECT_EQ(nutHien(), "") << "while play waits to resume";
    chay(PhongChoi::DOI_DANH + KHUNG);
    EXPECT_FALSE(ban->isDoiChiuU());
    EXPECT_EQ(nutHien(), "an duoi");
    EXPECT_EQ(moi(), "S6");
    EXPECT_TRUE(ban->isScheduled(PhongChoi::TU_DUOI));

    chonBai("S6");
    bam(ban->btAn);
    EXPECT_EQ(nutHien(), "danh");
    chay(PhongChoi::DOI_LUOT_MOI);
    EXPECT_EQ(ban->nguoiDangDanh(), &nguoi()) << "his discard is owed: the turn stays";
    kiemTraBan();
    chonBai("S2");
    bam(ban->btDanh);
    chay(PhongChoi::DOI_LUOT_MOI + KHUNG);
    EXPECT_EQ(ban->nguoiDangDanh(), &ban->may1());
    EXPECT_EQ(ban->may1().trangThai, ChoNgoi::BOC_BAI);
    kiemTraBan();
}

} // namespace
} // namespace chan::test
