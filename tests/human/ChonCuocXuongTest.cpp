// The declaration panel on a table: toggles, counters and "Xuông" through taps, the marks that
// penalise or void a win before it is declared, and the declaration's scores, sounds and
// leaderboard reports.

#include "KetThucVanThu.h"
#include "rules/CuocSac.h"
#include "van/KetQuaVan.h"
#include "widgets/HangSo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using chan::ChonCuocXuong;
using chan::CuocSac;
using chan::DemCuoc;
using chan::DsBai;
using chan::TongKeNguoiChoi;
using chan::test::KetThucVanThu;
using testing::ElementsAre;
using testing::IsEmpty;

// Text the panel shows while nothing is chosen; it stays the same whether the Xuông marker is
// shown or hidden, so the tests check the marker separately.
constexpr const char* XUONG = "Xuông";

// Inheriting the table helper lets a test use its seats, store, sound and log as its own members.
// The table-driven tests build a fresh KetThucVanThu per row instead, so that scores, sounds and
// reports of one row cannot reach the next.
class ChonCuocXuongTest : public testing::Test, public KetThucVanThu {
protected:
    ChonCuocXuongTest() { nguoi().Diem(10); }

    // The human's hand after a win on a near-pair (V5 N5), the winning card last in the tally.
    void thang() {
        // Fills the hand but sets no scoring mark; a test that needs points sets them in thongKe
        // itself before mo(). The hand comes to five pairs: four held, N6 N6 taken earlier and V5
        // N5 taken last.
        chan::ChoNgoi& ban = nguoi();
        ban.lBaiTrenTay = the("V2 V2 V3 V3 V4 V4 S4 S4");
        ban.lBaiAn = the("N6 N6");
        W = the("V5 N5");
        ban.lBaiAn.insert(ban.lBaiAn.end(), W.begin(), W.end());
        // Must name the same card as the end of W and of lBaiAn, here N5, so that the seat and the
        // tally agree on the winning card.
        ban.thongKe.cardAnCuoi = *W.back();
    }
    // Passes the member W, so thang() has to run first; a later call reuses the same hand and
    // winning pair.
    void mo() { kt->hienKetThucVan(nguoi(), W, nullptr); }

    // A fatal assertion in a void helper returns from the helper alone: after a failed tap the
    // calling test still runs its remaining checks.
    void bamCuoc(int id) { ASSERT_TRUE(chamNut(ChonCuocXuong::tenNut(id))) << id; }
    void xuong() { ASSERT_TRUE(chamNut(ChonCuocXuong::NUT_XUONG)); }
    std::string demo() const { return kt->chonCuoc.lableDemo->text(); }
    std::string ketQua() const { return kt->haBai.cuocXuong->text(); }
    bool dau(int id) { return chon().dau(id)->isShown(); }
    // Scores here can drop below zero, as -2 and -1 do in the tables, so the fallback for a
    // missing key is a number no row expects.
    int diemLuu() { return store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, -999); }

    DsBai W;
};

TEST_F(ChonCuocXuongTest, EveryToggleFlipsItsMarkerAndItsFlag) {
    thang();
    mo();
    // Taps each toggle twice from a reset panel: the first tap must set the marker, the flag, the
    // text and the list of declared ids together, and the second must take all four back.
    for (int id = 1; id < CuocSac::SO_CUOC; ++id) {
        // co(id) yields a pointer to a bool member of the tally, null for an id that has no such
        // flag. Skipping those also keeps the .* below from applying a null member pointer.
        if (!ChonCuocXuong::co(id)) {
            continue; // a counter
        }
        SCOPED_TRACE(CuocSac::ten(id));
        // Resets the panel per id, so a toggle left on by a failed check does not show up in the
        // next id's text and list. The assertion after it confirms the clean start.
        chon().reStart(nullptr);
        ASSERT_TRUE(dau(CuocSac::XUONG));
        bamCuoc(id);
        EXPECT_TRUE(dau(id));
        EXPECT_TRUE(chon().tongketTuXuong.*ChonCuocXuong::co(id));
        EXPECT_FALSE(dau(CuocSac::XUONG));
        EXPECT_EQ(demo(), CuocSac::ten(id));
        EXPECT_THAT(chon().tongketTuXuong.dsCuocNguoiDung(), ElementsAre(id));
        bamCuoc(id);
        EXPECT_FALSE(dau(id));
        EXPECT_FALSE(chon().tongketTuXuong.*ChonCuocXuong::co(id));
        EXPECT_EQ(demo(), XUONG);
        EXPECT_THAT(chon().tongketTuXuong.dsCuocNguoiDung(), IsEmpty());
    }
}

// Pins the order and wording of the text. Toggles come before counters whatever the order of the
// taps: Tám đỏ is tapped after Lèo yet is spelt before it. A counter at one reads "Có Lèo", at two
// "2 Lèo", and after Tám đỏ the count follows without a comma.
TEST_F(ChonCuocXuongTest, CountersAndTogglesSpellTheDeclarationSoFar) {
    thang();
    mo();
    EXPECT_EQ(demo(), XUONG);
    bamCuoc(CuocSac::CHI);
    bamCuoc(CuocSac::BACH_THU);
    bamCuoc(CuocSac::LEO);
    EXPECT_EQ(demo(), "Chì, Bạch thủ, Có Lèo");
    bamCuoc(CuocSac::LEO);
    EXPECT_EQ(demo(), "Chì, Bạch thủ, 2 Lèo");
    EXPECT_EQ(chon().demCuoc(DemCuoc::LOAI_LEO).label->text(), "2 Lèo");
    bamCuoc(CuocSac::TAM_DO);
    EXPECT_EQ(demo(), "Chì, Bạch thủ, Tám đỏ 2 Lèo");
    bamCuoc(CuocSac::CHIU);
    bamCuoc(CuocSac::CHIU);
    bamCuoc(CuocSac::CHIU);
    EXPECT_EQ(chon().tongketTuXuong.iSoChiu, 3);
    EXPECT_EQ(demo(), "Chì, Bạch thủ, Tám đỏ 2 Lèo, 3 Chíu");
}

TEST_F(ChonCuocXuongTest, XuongClearsEverythingThenHidesItsMarker) {
    thang();
    mo();
    bamCuoc(CuocSac::CHI);
    // Tôm is a counter, kept both in the panel's own dem and in the tally's iSoTom; the clearing
    // tap below has to bring both back to 0.
    bamCuoc(CuocSac::TOM);
    ASSERT_FALSE(dau(CuocSac::XUONG));

    bamCuoc(CuocSac::XUONG);
    EXPECT_TRUE(dau(CuocSac::XUONG));
    EXPECT_FALSE(dau(CuocSac::CHI));
    EXPECT_FALSE(chon().tongketTuXuong.isChi);
    EXPECT_EQ(chon().demCuoc(DemCuoc::LOAI_TOM).dem, 0);
    EXPECT_EQ(chon().tongketTuXuong.iSoTom, 0);
    EXPECT_EQ(demo(), XUONG);

    // The second tap finds nothing left to clear and just hides the marker. The text is Xuông
    // before and after, so the marker is what tells the two states apart.
    bamCuoc(CuocSac::XUONG);
    EXPECT_FALSE(dau(CuocSac::XUONG));
    EXPECT_EQ(demo(), XUONG);
    EXPECT_TRUE(chon().dangXuong()) << "clearing the choice does not end the declaration";
}

TEST_F(ChonCuocXuongTest, TheWinnersMarksApplyBeforeTheDeclaration) {
    // One row per combination of marks. A penalty is charged on the real 6 points: once for a
    // report or the wide Chi wait (10 - 6 = 4), twice for a win given up (10 - 12 = -2). A report
    // outranks treo tranh, which alone costs nothing, and an existing Bỏ ù is kept over the Chi
    // wait.
    struct Ca {
        const char* ten;
        int soChan; // over hand and taken cards, the winning pair included
        std::optional<std::string> cardCuoi;
        // Copied in this order to isTreoTranh, isBao, isUBao and isUBaoPhat8D2N before the win is
        // shown.
        bool treoTranh, bao, uBao, boU;
        std::string sLoi;
        std::optional<std::string> ketQua; // none: the player may declare
        int diem;                          // the human's score after, from 10
        bool uBaoSau;
        std::string sLoiSau;
    };
    // The real tally is worth 6 points (Bạch thủ chi) in every row.
    const Ca cases[] = {
        {"noMark", 5, "N5", false, false, false, false, "", std::nullopt, 10, false, ""},
        {"treoTranh", 5, "N5", true, false, false, false, "", "Bạn bị treo tranh, 0 điểm", 10,
         false, ""},
        {"reported", 5, "N5", false, true, false, false, "Ăn cạ sai", "Lỗi: Ăn cạ sai, -6 điểm", 4,
         false, "Ăn cạ sai"},
        {"treoTranhAndReported", 5, "N5", true, true, false, false, "Ăn cạ sai",
         "Lỗi: Ăn cạ sai, -6 điểm", 4, false, "Ăn cạ sai"},
        {"gaveUpAWin", 5, "N5", false, false, true, true, "Bỏ ù", "Lỗi: Bỏ ù, -12 điểm", -2, true,
         "Bỏ ù"},
        {"chiChiWaitSevenPairs", 7, "C", false, false, false, false, "",
         "Lỗi: chờ Chi rộng, -6 điểm", 4, true, "chờ Chi rộng"},
        {"chiChiWaitKeepsBoU", 7, "C", false, false, true, true, "Bỏ ù", "Lỗi: Bỏ ù, -12 điểm", -2,
         true, "Bỏ ù"},
        {"chiChiSixPairs", 6, "C", false, false, false, false, "", std::nullopt, 10, false, ""},
        {"sevenPairsOtherCard", 7, "N5", false, false, false, false, "", std::nullopt, 10, false,
         ""},
        {"sevenPairsDealtHand", 7, std::nullopt, false, false, false, false, "", std::nullopt, 10,
         false, ""},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        chan::ChoNgoi& nguoi = ban.nguoi();
        nguoi.Diem(10);
        nguoi.lBaiTrenTay = ban.the("V2 V2 V3 V3 V4 V4 S4 S4");
        // Four pairs in the hand, the winning pair if any, the rest taken before.
        const char* an[] = {"", "N6 N6", "N6 N6 N7 N7", "N6 N6 N7 N7 N8 N8"};
        // Picks the earlier taken pairs so that the total comes to soChan. With 7 pairs and a
        // winning card the index is 7 - 4 - 1 = 2, two pairs; the dealt hand has no winning pair,
        // so 7 - 4 - 0 = 3. soChan must keep the index within 0 to 3.
        nguoi.lBaiAn = ban.the(an[c.soChan - 4 - (c.cardCuoi ? 1 : 0)]);
        // The winning card is written twice to form an exact pair. Without one, W is empty and
        // cardAnCuoi is left untouched.
        const DsBai W = ban.the(c.cardCuoi ? *c.cardCuoi + " " + *c.cardCuoi : "");
        nguoi.lBaiAn.insert(nguoi.lBaiAn.end(), W.begin(), W.end());
        if (c.cardCuoi) {
            nguoi.thongKe.cardAnCuoi = *W.back();
        }
        // The marks go in before the win is shown, because a penalised row is settled by that call
        // alone, with no tap on the declare button.
        nguoi.thongKe.isBachThuChi = true;
        nguoi.isTreoTranh = c.treoTranh;
        nguoi.isBao = c.bao;
        nguoi.isUBao = c.uBao;
        nguoi.isUBaoPhat8D2N = c.boU;
        nguoi.sLoi = c.sLoi;

        ban.kt->hienKetThucVan(nguoi, W, nullptr);

        // Exactly one of the two views is up: the declaration panel if the player may still
        // declare, otherwise the result with the penalty text.
        const bool mo = !c.ketQua.has_value();
        EXPECT_EQ(ban.chon().dangXuong(), mo);
        EXPECT_EQ(ban.kt->chonCuoc.chonCuoc->isShown(), mo);
        EXPECT_EQ(ban.kt->haBai.goc->isShown(), !mo);
        if (c.ketQua) {
            EXPECT_EQ(ban.kt->haBai.cuocXuong->text(), *c.ketQua);
        }
        EXPECT_EQ(nguoi.Diem(), c.diem);
        // Checked for the unpaid rows too: the store must hold 10 there, not lack the key.
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, -999), c.diem);
        EXPECT_EQ(nguoi.isUBao, c.uBaoSau);
        EXPECT_EQ(nguoi.sLoi, c.sLoiSau);
    }
}

TEST_F(ChonCuocXuongTest, TheDeclarationIsJudgedPaidStoredAndHeard) {
    // Starting from 10, the exact declaration earns the full 4 points, a short one the 3 points it
    // named, none at all loses 2 and an excess one loses 5. Short still counts as right for the
    // sound and for the Thông mark.
    struct Ca {
        const char* ten;
        std::vector<int> bam; // buttons pressed before declaring
        std::string ketQua;
        int diem; // the human's score after, from 10
        bool thong;
        const char* am;
    };
    // The hand really holds Chì and Thông (4 points).
    const Ca cases[] = {
        {"right", {CuocSac::THONG, CuocSac::CHI}, "Thông, Chì, 4 điểm", 14, true, "xuong-dung"},
        {"short",
         {CuocSac::CHI},
         "Chì, 3 điểm. Xướng thiếu cước. (Thông, Chì)",
         13,
         true,
         "xuong-dung"},
        {"nothingDeclared", {}, "Xuông. Xướng sai. (Thông, Chì)", 8, false, "xuong-sai"},
        {"xuongPressed", {CuocSac::XUONG}, "Xuông. Xướng sai. (Thông, Chì)", 8, false, "xuong-sai"},
        {"excess",
         {CuocSac::CHI, CuocSac::TOM},
         "Chì, Có Tôm. Xướng thừa cước. (Thông, Chì)",
         5,
         false,
         "xuong-sai"},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        chan::ChoNgoi& nguoi = ban.nguoi();
        nguoi.Diem(10);
        nguoi.lBaiTrenTay = ban.the("V2 V2 N3 S3");
        const DsBai W = ban.the("V5 V5");
        nguoi.lBaiAn = W;
        nguoi.thongKe.cardAnCuoi = *W.back();
        nguoi.thongKe.isChi = true;
        // Opens the panel with the opposite of the expected final mark, so a value merely left
        // over from the opening cannot satisfy the check at the end.
        nguoi.thongKe.isThong = !c.thong; // the declaration decides the mark
        ban.kt->hienKetThucVan(nguoi, W, nullptr);
        for (int id : c.bam) {
            ASSERT_TRUE(ban.chamNut(ChonCuocXuong::tenNut(id)));
        }
        // Changed between opening and declaring: the results name Thông as part of the real tally
        // even in rows that opened without it, so the tally has to be taken at the press. For the
        // wrong declarations, the press must then clear this mark.
        nguoi.thongKe.isThong = true; // the hand's real Thông
        ASSERT_TRUE(ban.chamNut(ChonCuocXuong::NUT_XUONG));

        EXPECT_EQ(ban.kt->haBai.cuocXuong->text(), c.ketQua);
        EXPECT_EQ(nguoi.Diem(), c.diem);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, -999), c.diem);
        EXPECT_EQ(nguoi.thongKe.isThong, c.thong);
        EXPECT_THAT(ban.sound.played(), ElementsAre(c.am));
        EXPECT_FALSE(ban.chon().dangXuong());
        EXPECT_TRUE(ban.log.contains("Thông, Chì")) << "the real tally goes to the debug log";
    }
}

TEST_F(ChonCuocXuongTest, PotsAndThe411RuleFollowTheOptionsTheRoundStartedWith) {
    // The pot is worth 5 points here: 5 + 5 = 10 brings the score to 20, and with pots off it
    // stops at 15. Under the 4-11 rule a 3-point win is below 4 and pays 11, so 10 - 11 = -1,
    // while 5 points pass.
    struct Ca {
        const char* ten;
        int ga;       // -1: unset, on by default
        int luat411;  // -1: unset, off by default
        bool bachThu; // the hand holds Bạch thủ and Chì (5 points, 1 pot), else Chì alone
        std::string ketQua;
        int diem;
    };
    const Ca cases[] = {
        {"potsDefaultOn", -1, -1, true, "Chì, Bạch thủ 1 gà, 10 điểm", 20},
        {"potsOff", 0, -1, true, "Chì, Bạch thủ, 5 điểm", 15},
        {"rule411Fines3Points", -1, 1, false, "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", -1},
        {"rule411Off", -1, 0, false, "Chì, 3 điểm", 13},
        {"rule411Passes5Points", 0, 1, true, "Chì, Bạch thủ, 5 điểm", 15},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        // -1 leaves the key out of the store, which tests the default rather than an explicitly
        // stored value.
        if (c.ga >= 0) {
            ban.store.setInt(chan::HangSo::KEY_GA, c.ga);
        }
        if (c.luat411 >= 0) {
            ban.store.setInt(chan::HangSo::KEY_U_4_11, c.luat411);
        }
        // Reads the options for the round, so both keys have to be in the store by now.
        ban.docLuat();
        chan::ChoNgoi& nguoi = ban.nguoi();
        nguoi.Diem(10);
        nguoi.lBaiTrenTay = ban.the("V2 V2");
        nguoi.thongKe.isChi = true;
        nguoi.thongKe.isBachThu = c.bachThu;
        // An empty winning set stands for a win without a last taken card; cardAnCuoi is not set
        // either.
        ban.kt->hienKetThucVan(nguoi, {}, nullptr);
        ASSERT_TRUE(ban.chamNut(ChonCuocXuong::tenNut(CuocSac::CHI)));
        if (c.bachThu) {
            ASSERT_TRUE(ban.chamNut(ChonCuocXuong::tenNut(CuocSac::BACH_THU)));
        }
        ASSERT_TRUE(ban.chamNut(ChonCuocXuong::NUT_XUONG));
        EXPECT_EQ(ban.kt->haBai.cuocXuong->text(), c.ketQua);
        EXPECT_EQ(nguoi.Diem(), c.diem);
        EXPECT_EQ(ban.store.getInt(chan::HangSo::KEY_DIEM_NGUOI_CHOI, -999), c.diem);
    }
}

TEST_F(ChonCuocXuongTest, ThreeLeaderboardReportsForASignedInPlayer) {
    // Three separate conditions: the total is reported when positive, the lead over the computers'
    // mean when the human is also strictly first, and the round's points when positive. With -5 +
    // 3 = -2 the player leads the table, yet just the 3 points of the round are sent.
    struct Ca {
        const char* ten;
        bool dangNhap;
        int diemTruoc;
        std::array<int, 3> may;
        bool chi; // declare Chì (right, +3) or nothing (wrong, -2)
        std::vector<int> tong, dan, van;
    };
    const Ca cases[] = {
        // 13 - (3 + 6 + -3) / 3 = 11.
        {"leads", true, 10, {3, 6, -3}, true, {13}, {11}, {3}},
        // The mean is truncated toward zero: -4 / 3 is -1, so the lead is 14.
        {"meanTruncatedTowardZero", true, 10, {-4, 0, 0}, true, {13}, {14}, {3}},
        {"notFirst", true, 10, {20, 0, 0}, true, {13}, {}, {3}},
        {"tiedIsNotFirst", true, 10, {13, 0, 0}, true, {13}, {}, {3}},
        {"scoreNotPositive", true, -5, {-20, -20, -20}, true, {}, {}, {3}},
        {"lostPoints", true, 10, {0, 0, 0}, false, {8}, {8}, {}},
        {"signedOut", false, 10, {0, 0, 0}, true, {}, {}, {}},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        KetThucVanThu ban;
        ban.bangXepHang.setSignedIn(c.dangNhap);
        chan::ChoNgoi& nguoi = ban.nguoi();
        nguoi.Diem(c.diemTruoc);
        // Computer seats are numbered from 1, the array from 0. Their scores are set before
        // declaring because the lead is worked out from them.
        for (int i = 0; i < 3; ++i) {
            ban.may(i + 1).Diem(c.may[static_cast<std::size_t>(i)]);
        }
        nguoi.lBaiTrenTay = ban.the("V2 V2");
        nguoi.thongKe.isChi = true;
        ban.kt->hienKetThucVan(nguoi, {}, nullptr);
        if (c.chi) {
            ASSERT_TRUE(ban.chamNut(ChonCuocXuong::tenNut(CuocSac::CHI)));
        }
        ASSERT_TRUE(ban.chamNut(ChonCuocXuong::NUT_XUONG));
        // The full lists are compared, so an empty one means no report was sent and a second
        // report of the same score would fail.
        EXPECT_EQ(ban.bangXepHang.reports(ChonCuocXuong::BANG_TONG_DIEM), c.tong);
        EXPECT_EQ(ban.bangXepHang.reports(ChonCuocXuong::BANG_DAN_DIEM), c.dan);
        EXPECT_EQ(ban.bangXepHang.reports(ChonCuocXuong::BANG_DIEM_VAN), c.van);
    }
}

TEST_F(ChonCuocXuongTest, DeclaringTwiceOrWithoutAWinChangesNothing) {
    // Calls the handler directly, as there is no panel to tap before a win is shown; it must log
    // and leave score and sound alone.
    chon().onClickXUONG();
    EXPECT_EQ(nguoi().Diem(), 10);
    EXPECT_TRUE(sound.played().empty());
    EXPECT_TRUE(log.contains("no win waiting"));

    thang();
    nguoi().thongKe.isChi = true;
    mo();
    bamCuoc(CuocSac::CHI);
    xuong();
    ASSERT_EQ(nguoi().Diem(), 13);
    // The first declaration paid 3 points (10 to 13). Paying again would show in the score, the
    // stored score, the number of reports or the number of sounds, so all four are checked.
    chon().onClickXUONG(); // a second press reaching the panel some other way
    EXPECT_EQ(nguoi().Diem(), 13);
    EXPECT_EQ(diemLuu(), 13);
    EXPECT_EQ(bangXepHang.count(ChonCuocXuong::BANG_DIEM_VAN), 1);
    EXPECT_EQ(sound.played().size(), 1u);
    EXPECT_FALSE(chon().btXuong->isShownInTree()) << "the button went with the panel";
}

TEST_F(ChonCuocXuongTest, ANewWinStartsFromACleanDeclaration) {
    thang();
    nguoi().thongKe.isChi = true;
    mo();
    bamCuoc(CuocSac::CHI);
    bamCuoc(CuocSac::LEO);
    xuong();
    kt->An();

    // Starts the seat's tally afresh, so Chì is marked again afterwards. The hand and W are still
    // those of the first win, which leaves the panel's own state as the thing under test.
    nguoi().thongKe.vanMoi();
    nguoi().thongKe.isChi = true;
    mo();
    EXPECT_EQ(demo(), XUONG);
    EXPECT_TRUE(dau(CuocSac::XUONG));
    EXPECT_FALSE(dau(CuocSac::CHI));
    EXPECT_FALSE(dau(CuocSac::LEO));
    // The label has to drop its count as well: after one tap in the previous win, a stale panel
    // would not read plain "Lèo".
    EXPECT_EQ(chon().demCuoc(DemCuoc::LOAI_LEO).label->text(), "Lèo");
    EXPECT_THAT(chon().tongketTuXuong.dsCuocNguoiDung(), IsEmpty());
    EXPECT_FALSE(chon().tongketTuXuong.isThong);
}

} // namespace
