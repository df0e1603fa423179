// Return discards: where the claimer's discard goes and what the table does with it.

#include "BanThu.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

constexpr auto AN_CHAN = GheMayThu::CachAn::AnChan;

bool la(const platform::Ref<Bai>& view, std::string_view ten) {
    return view && view->card() && view->card()->cungGiaTri(bai(ten));
}

// "Tri Huyện" claims the card "Chánh Tổng" drew (6n): its return discard 9v is shown in Chánh
// Tổng's row as his drawn card; 2 s later he takes it, or 2 s after that he passes it.
TEST(TraCua, ReturnDiscardOfADrawnCardIsOfferedToTheDrawerInItsPlace) {
    for (bool anDuoc : {true, false}) {
        SCOPED_TRACE(anDuoc ? "takes it" : "passes it");
        BanThu t(TuyChonBan{.cachAn = AN_CHAN});
        t.moBan(keBai(0, {"2v", anDuoc ? "9v" : "", "6n 6n 6n 9v", ""}, "6n"));
        t.may(2).danhTruoc = {bai("9v")};
        PhongChoi& p = t.p();
        danh(t, "2v");
        t.chay(PhongChoi::DOI_LUOT_MOI);
        ASSERT_EQ(p.nguoiDangChiu(), &p.may2());
        t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
        ASSERT_EQ(p.may2().lBaiDanh.size(), 1U);
        EXPECT_TRUE(la(p.baiBoc(), "9v"));
        EXPECT_TRUE(p.isDangTraCua());
        EXPECT_FALSE(p.isTraCua());
        EXPECT_TRUE(p.may2().LBDanh().empty());
        ASSERT_FALSE(p.may1().LBDanh().empty());
        EXPECT_TRUE(p.may1().LBDanh().back()->cungGiaTri(bai("9v")));
        EXPECT_EQ(viTri(p), 1);
        EXPECT_EQ(p.may1().trangThai, ChoNgoi::BOC_BAI);

        t.chay(PhongChoi::DOI_TRA_CUA - EPS);
        EXPECT_TRUE(p.may1().lBaiAn.empty());
        EXPECT_TRUE(p.may1().lBaiDuoi.empty());
        t.chay(EPS);
        if (anDuoc) {
            EXPECT_EQ(p.may1().lBaiAn.size(), 2U);
            EXPECT_EQ(p.may1().lBaiDanh.size(), 1U) << "the discard follows the take at once";
        } else {
            EXPECT_TRUE(p.may1().lBaiDuoi.empty());
            t.chay(PhongChoi::DOI_DUOI - EPS);
            EXPECT_TRUE(p.may1().lBaiDuoi.empty());
            t.chay(EPS);
            ASSERT_EQ(p.may1().lBaiDuoi.size(), 1U);
            EXPECT_TRUE(p.may1().lBaiDuoi[0]->cungGiaTri(bai("9v")));
        }
        t.chay(0.0);
        EXPECT_FALSE(p.isDangTraCua());
        EXPECT_EQ(p.nguoiDangChiu(), nullptr);
        EXPECT_EQ(viTri(p), 2);
    }
}

// A computer claims the card the human drew: the human answers the return discard like a
// drawn card (take unless reported, pass; quick play passes for him after 10 s).
TEST(TraCua, ComputerClaimOfTheHumansDrawnCardGivesHimTakeAndPassForTheReturnDiscard) {
    struct Ca {
        bool isBao;
        bool nhanh;
    };
    for (const Ca& ca : {Ca{false, false}, Ca{true, false}, Ca{false, true}}) {
        BanThu t(TuyChonBan{.nghiNhanh = ca.nhanh, .cachAn = KHONG_AN});
        t.moBan(keBai(3, {"", "6n 6n 6n 9v", "", ""}, "6n"));
        t.may(1).danhTruoc = {bai("9v")};
        PhongChoi& p = t.p();
        t.nguoi().isBao = ca.isBao;
        t.chay(PhongChoi::DOI_DANH);
        ASSERT_EQ(viTri(p), 0);
        t.bam(p.btBoc);
        EXPECT_EQ(p.nguoiDangChiu(), &p.may1());
        for (const auto* b : {&p.btBoc, &p.btAn, &p.btDanh, &p.btDuoi}) {
            EXPECT_FALSE(t.hien(*b));
        }
        EXPECT_FALSE(p.isScheduled(PhongChoi::TU_DUOI));
        t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
        ASSERT_TRUE(la(p.baiBoc(), "9v"));
        EXPECT_TRUE(t.nguoi().LBDanh().back()->cungGiaTri(bai("9v")));
        EXPECT_EQ(t.hien(p.btAn), !ca.isBao);
        EXPECT_TRUE(t.hien(p.btDuoi));
        EXPECT_FALSE(t.hien(p.btBoc));
        if (ca.nhanh) {
            t.chay(PhongChoi::DOI_TU_DONG - EPS);
            EXPECT_TRUE(t.nguoi().lBaiDuoi.empty());
            t.chay(2 * EPS);
            ASSERT_EQ(t.nguoi().lBaiDuoi.size(), 1U);
            EXPECT_TRUE(t.nguoi().lBaiDuoi[0]->cungGiaTri(bai("9v")));
        } else {
            t.chay(100.0);
            EXPECT_EQ(viTri(p), 0) << "he answers with the buttons";
            t.bam(p.btDuoi);
        }
        t.chay(0.0);
        EXPECT_EQ(viTri(p), 1);
    }
}

// The human passes the return discard during the 2 s wait that offers it: the wait then makes
// no claim check (Tri Huyện, holding three of it, is not asked) and no move of its own.
TEST(TraCua, AHumanAnswerDuringTheWaitLeavesTheOfferWithNothingToDo) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(3, {"", "6n 6n 6n 9v", "9v 9v 9v", ""}, "6n"));
    t.may(1).danhTruoc = {bai("9v")};
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    t.bam(p.btBoc);
    t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
    ASSERT_TRUE(la(p.baiBoc(), "9v"));
    t.chay(0.5);
    t.bam(p.btDuoi);
    t.chay(PhongChoi::DOI_TRA_CUA);
    EXPECT_TRUE(p.may2().lBaiAn.empty()) << "no claim of the passed card";
    EXPECT_FALSE(p.isDangTraCua());
    EXPECT_EQ(p.nguoiDangChiu(), &p.may1()) << "cleared only by the next return path";
    EXPECT_EQ(viTri(p), 1);
}

// The human claims the card Chánh Tổng drew: his return discard takes its place, and Chánh Tổng
// answers it 2 s later.
TEST(TraCua, HumanReturnDiscardOfAComputersDrawnCardIsOfferedToThatComputer) {
    BanThu t(TuyChonBan{.cachAn = AN_CHAN});
    t.moBan(keBai(0, {"2v 6n 6n 6n 9v", "9v", "", ""}, "6n"));
    PhongChoi& p = t.p();
    danh(t, "2v");
    t.chay(PhongChoi::DOI_LUOT_MOI);
    ASSERT_TRUE(p.isDoiChiuU());
    t.bam(p.btChiu);
    EXPECT_TRUE(p.isTraCua());
    danh(t, "9v");
    EXPECT_TRUE(la(p.baiBoc(), "9v"));
    EXPECT_TRUE(p.isDangTraCua());
    EXPECT_TRUE(p.may1().LBDanh().back()->cungGiaTri(bai("9v")));
    t.chay(PhongChoi::DOI_TRA_CUA);
    EXPECT_EQ(p.may1().lBaiAn.size(), 2U);
    EXPECT_EQ(p.may1().lBaiDanh.size(), 1U);
    t.chay(0.0);
    EXPECT_EQ(viTri(p), 2);
}

// A seat that claims the card it drew makes an ordinary discard into its own row: a computer's
// is open to a claim, the human's is not.
TEST(TraCua, SelfClaimReturnDiscardIsOpenToAClaimOnlyForAComputer) {
    {
        SCOPED_TRACE("computer");
        BanThu t(TuyChonBan{.cachAn = KHONG_AN});
        t.moBan(keBai(0, {"2v", "6n 6n 6n 9v", "", "9v 9v 9v"}, "6n"));
        t.may(1).danhTruoc = {bai("9v")};
        PhongChoi& p = t.p();
        danh(t, "2v");
        t.chay(PhongChoi::DOI_LUOT_MOI + PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
        EXPECT_EQ(p.may3().trangThai, ChoNgoi::CHIU) << "Lý Trưởng claims the return discard";
        EXPECT_EQ(p.nguoiDangChiu(), &p.may3());
        EXPECT_TRUE(p.isTraCua());
    }
    {
        SCOPED_TRACE("human");
        BanThu t(TuyChonBan{.cachAn = KHONG_AN});
        t.moBan(keBai(3, {"6n 6n 6n 9v", "9v 9v 9v", "", ""}, "6n"));
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH);
        t.bam(p.btBoc);
        ASSERT_TRUE(p.isDoiChiuU());
        t.bam(p.btChiu);
        EXPECT_EQ(p.nguoiDangChiu(), &p.nguoiChoi());
        danh(t, "9v");
        EXPECT_TRUE(t.nguoi().LBDanh().back()->cungGiaTri(bai("9v")));
        EXPECT_FALSE(p.baiBoc());
        EXPECT_TRUE(la(p.baiCuaTren(), "9v"));
        EXPECT_EQ(p.may1().trangThai, ChoNgoi::CHUA_DEN_LUOT) << "not offered for a claim";
        t.chay(0.0);
        EXPECT_EQ(viTri(p), 1);
    }
}

} // namespace
} // namespace chan::thu
