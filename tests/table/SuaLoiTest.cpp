// Places where play could stop making progress or act out of turn, each with the behaviour the
// table keeps instead.

#include "BanThu.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

// A claim of a discard that the human lets go: the discard stands and the turn passes to the
// seat after the discarder, as after a discard nobody claims.
TEST(SuaLoi, AClaimOfADiscardLetGoHandsTheTurnOn) {
    struct Ca {
        const char* ten;
        bool cuaNguoi; // the claimed card is the human's own discard
        bool tuDong;   // let go by quick play's automatic refusal, else the cancel button
    };
    const Ca cac[] = {{"a computer's discard, cancel button", false, false},
                      {"a computer's discard, automatic refusal", false, true},
                      {"his own discard, cancel button", true, false},
                      {"his own discard, automatic refusal", true, true}};
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        BanThu t(TuyChonBan{.nghiNhanh = ca.tuDong, .cachAn = KHONG_AN});
        const int cai = ca.cuaNguoi ? 0 : 1;
        t.moBan(keBai(cai,
                      {ca.cuaNguoi ? "6n 6n 6n 6n" : "6n 6n 6n", ca.cuaNguoi ? "" : "6n", "", ""}));
        PhongChoi& p = t.p();
        if (ca.cuaNguoi) {
            danh(t, "6n");
        } else {
            t.may(1).danhTruoc = {bai("6n")};
            t.chay(PhongChoi::DOI_DANH);
        }
        ASSERT_TRUE(p.isDoiChiuU());
        ASSERT_EQ(viTri(p), cai);
        if (ca.tuDong) {
            t.chay(PhongChoi::DOI_TU_DONG);
            EXPECT_TRUE(t.log.contains("tuboChiu"));
        } else {
            t.bam(p.btHuy);
            t.chay(PhongChoi::DOI_CHOI_TIEP);
        }
        EXPECT_FALSE(t.hien(p.btChiu));
        t.chay(PhongChoi::DOI_DANH);
        EXPECT_FALSE(p.isDoiChiuU());
        EXPECT_EQ(viTri(p), cai + 1) << "the turn passed";
        EXPECT_EQ(p.choNgoi(cai + 1).trangThai, ChoNgoi::DEN_LUOT);
        ASSERT_TRUE(p.baiCuaTren());
        EXPECT_TRUE(p.baiCuaTren()->card()->cungGiaTri(bai("6n"))) << "the discard stands";
        // And play goes on: the next seat draws after its wait.
        t.chay(PhongChoi::DOI_LUOT_MOI);
        EXPECT_EQ(p.bobai().soBaiConLai(), 22);
    }
}

// A claim offered to the human on the card he drew himself, answered with a pass or a take:
// the move closes the offer and play goes on.
TEST(SuaLoi, ATakeOrPassAnswersAClaimOfferOnTheHumansOwnDrawnCard) {
    for (bool an : {false, true}) {
        SCOPED_TRACE(an ? "take" : "pass");
        // Taking a card one could claim is a violation: the advanced rules let it through.
        BanThu t(TuyChonBan{.nghiNhanh = true, .nangCao = an, .cachAn = KHONG_AN});
        t.moBan(keBai(3, {"6n 6n 6n", "", "", ""}, "6n"));
        PhongChoi& p = t.p();
        t.chay(PhongChoi::DOI_DANH);
        t.bam(p.btBoc);
        ASSERT_TRUE(p.isDoiChiuU());
        ASSERT_TRUE(p.isScheduled(PhongChoi::TU_BO_CHIU));
        if (an) {
            t.nguoi().chonBai(t.trongTay(t.nguoi(), "6n"));
            t.bam(p.btAn);
            ASSERT_EQ(t.nguoi().lBaiAn.size(), 2U);
        } else {
            t.bam(p.btDuoi);
        }
        EXPECT_FALSE(p.isDoiChiuU());
        EXPECT_FALSE(t.hien(p.btChiu));
        EXPECT_FALSE(t.hien(p.btHuy));
        EXPECT_FALSE(p.isScheduled(PhongChoi::TU_BO_CHIU));
        if (an) {
            EXPECT_TRUE(t.hien(p.btDanh));
            t.nguoi().chonBai(t.nguoi().lBaiTrenTay.back());
            t.bam(p.btDanh);
        }
        t.chay(0.0);
        EXPECT_EQ(viTri(p), 1);
        t.chay(PhongChoi::DOI_LUOT_MOI);
        EXPECT_EQ(p.may1().trangThai, ChoNgoi::BOC_BAI) << "the next seat plays on";
    }
}

// A hand with no legal discard must not stop the game: the automatic discard plays the hand's
// last card, and the seat's own discard is not refused.
TEST(SuaLoi, AHandWithNoLegalDiscardStillDiscards) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    t.moBan(keBai(0, {"2v", "", "", ""}));
    ChoNgoi& nguoi = t.nguoi();
    // Every card of the hand was passed before: discarding any is "Bỏ chắn đánh chắn".
    std::vector<Card> daDuoi;
    daDuoi.reserve(nguoi.lBaiTrenTay.size());
    for (const Card* c : nguoi.lBaiTrenTay) {
        daDuoi.emplace_back(c->so, c->chat);
    }
    for (Card& c : daDuoi) {
        nguoi.lBaiDuoi.push_back(&c);
    }
    EXPECT_FALSE(nguoi.coBaiDanhHopLe());
    Card* cuoi = nguoi.lBaiTrenTay.back();
    EXPECT_EQ(nguoi.chonBaiTuDanh(nullptr), cuoi);
    EXPECT_EQ(nguoi.chonBaiTuDanh(nguoi.lBaiTrenTay.front()), cuoi);
    t.chay(PhongChoi::DOI_TU_DANH_CAI);
    ASSERT_EQ(nguoi.lBaiDanh.size(), 1U);
    EXPECT_EQ(nguoi.lBaiDanh[0], cuoi);
    t.chay(PhongChoi::DOI_LUOT_MOI);
    EXPECT_EQ(viTri(t.p()), 1);
    EXPECT_EQ(t.p().may1().trangThai, ChoNgoi::BOC_BAI);
    nguoi.lBaiDuoi.clear();
}

TEST(SuaLoi, TheAutomaticDiscardPrefersTheChosenCardThenTheLastLegalOne) {
    BanThu t;
    t.moBan(keBai(0, {"2v 5s 9n", "", "", ""}));
    ChoNgoi& nguoi = t.nguoi();
    Card* haiVan = t.trongTay(nguoi, "2v");
    Card* chin = t.trongTay(nguoi, "9n");
    EXPECT_EQ(nguoi.chonBaiTuDanh(chin), chin) << "a legal chosen card";
    EXPECT_EQ(nguoi.chonBaiTuDanh(nullptr), nguoi.lBaiTrenTay.back());
    Card daDuoi(chin->so, chin->chat);
    nguoi.lBaiDuoi.push_back(&daDuoi);
    EXPECT_NE(nguoi.chonBaiTuDanh(chin), chin) << "the chosen card is no longer legal";
    EXPECT_TRUE(nguoi.danhHopLe(*haiVan));
    nguoi.lBaiDuoi.clear();
}

// The computer claim sequence of the last round must never act in the new one.
TEST(SuaLoi, ANewRoundEndsWhatTheLastRoundLeftRunning) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(1, {"", "6n", "", "6n 6n 6n"}));
    t.may(1).danhTruoc = {bai("6n")};
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    ASSERT_EQ(p.nguoiDangChiu(), &p.may3());
    t.chay(0.5);
    t.vanMoi(keBai(2, {}));
    t.chay(PhongChoi::DOI_CHIU + PhongChoi::DOI_DANH);
    EXPECT_TRUE(p.may3().lBaiAn.empty());
    EXPECT_TRUE(p.may3().lBaiDanh.empty());
    EXPECT_FALSE(p.isTraCua());
    ASSERT_EQ(p.may2().lBaiDanh.size(), 1U) << "the new dealer discarded on time";
    EXPECT_EQ(viTri(p), 3);
}

TEST(SuaLoi, TheHumansDiscardHidesHisButtonsAtOnce) {
    BanThu t;
    t.moBan(keBai(0, {"2v", "", "", ""}));
    danh(t, "2v");
    // Before any frame: a second tap must find nothing to press.
    for (const auto* b : {&t.p().btBoc, &t.p().btAn, &t.p().btDanh, &t.p().btDuoi}) {
        EXPECT_FALSE(t.hien(*b));
    }
}

TEST(SuaLoi, DiscardingOneOfTwoIdenticalRecordsKeepsEveryRecordInOnePlace) {
    BanThu t;
    t.moBan(keBai(0, {"6n 6n", "", "", ""}));
    ChoNgoi& nguoi = t.nguoi();
    std::vector<Card*> sau;
    for (Card* c : nguoi.lBaiTrenTay) {
        if (c->cungGiaTri(bai("6n"))) {
            sau.push_back(c);
        }
    }
    ASSERT_EQ(sau.size(), 2U);
    t.nguoi().chonBai(sau[1]);
    t.bam(t.p().btDanh);
    ASSERT_EQ(nguoi.lBaiDanh.size(), 1U);
    EXPECT_EQ(nguoi.lBaiDanh[0], sau[1]);
    EXPECT_NE(std::find(nguoi.lBaiTrenTay.begin(), nguoi.lBaiTrenTay.end(), sau[0]),
              nguoi.lBaiTrenTay.end());
    EXPECT_TRUE(t.p().kiemTraBatBien().empty()) << t.p().inBan();
}

TEST(SuaLoi, AStrayAutomaticMoveDoesNothingOutOfTurn) {
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    // A computer's turn: the human owes nothing.
    p.tuDanh();
    p.tuBoc();
    p.tuDuoi();
    EXPECT_TRUE(t.nguoi().lBaiDanh.empty());
    EXPECT_EQ(p.bobai().soBaiConLai(), 23);
    EXPECT_EQ(t.nguoi().lBaiTrenTay.size(), 19U);
}

TEST(SuaLoi, TheDebugLabelKeepsOnlyTheLatestSteps) {
    BanThu t;
    t.moBan(keBai(1, {}));
    for (int i = 0; i < 40; ++i) {
        t.vanMoi(keBai(i % 4, {}));
    }
    const std::string& text = t.p().debugf->text();
    EXPECT_LE(text.size(), PhongChoi::DEBUG_TOI_DA);
    EXPECT_EQ(text.rfind("updateThutu,"), text.size() - std::string("updateThutu,").size());
    EXPECT_EQ(text.find("batDauChoi,khoiTaoLaiBan,chiaBai,updateThutu,"), text.find("batDauChoi"))
        << "whole steps only: " << text;
}

} // namespace
} // namespace chan::thu
