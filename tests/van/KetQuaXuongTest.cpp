// The judging of the human's declaration as pure text and numbers: every outcome, pots on and
// off, the 4-11 rule.

#include "van/KetQuaVan.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

using chan::KetQuaVan;
using chan::TongKeNguoiChoi;
using Co = bool TongKeNguoiChoi::*;

// Counts for the combinations a hand can hold more than once; the yes/no ones are set as flags
// instead. Each defaults to zero, so a case names just the count it needs, such as {.chiu = 3}.
struct Dem {
    int chiu = 0;
    int bon = 0;
    int leo = 0;
    int tom = 0;
};

// Builds a tally in one expression, so a case table can hold it by value. vanMoi() comes before
// the writes so that starting a new round can't undo them; an empty list with no counts is the
// plain win that reads "Xuông".
TongKeNguoiChoi tk(std::initializer_list<Co> cos, Dem dem = {}) {
    TongKeNguoiChoi t;
    t.vanMoi();
    for (Co co : cos) {
        t.*co = true;
    }
    t.iSoChiu = dem.chiu;
    t.iSoAnBon = dem.bon;
    t.iSoLeo = dem.leo;
    t.iSoTom = dem.tom;
    return t;
}

constexpr Co THONG = &TongKeNguoiChoi::isThong;
constexpr Co CHI = &TongKeNguoiChoi::isChi;
constexpr Co BACH_THU = &TongKeNguoiChoi::isBachThu;
constexpr Co TAM_DO = &TongKeNguoiChoi::isTamDo;

struct Ca {
    const char* ten;
    TongKeNguoiChoi that;  // the hand's real tally
    TongKeNguoiChoi xuong; // what the player declared
    bool coGa;
    bool luat411;
    int ketQua;
    std::string text;
    int diem;
};

// The points follow the declared tally, not the real one: with pots on, Tám đỏ declared out of a
// hand with two pots pays 8 + 5 = 13, and an excess Chì, Tám đỏ costs 9 + 5 = 14. Leaving out
// Thông when nothing else is held is merely short, but declaring nothing over a held Chì is wrong
// and costs 2.
TEST(KetQuaXuong, EachOutcomeGivesItsTextAndPoints) {
    const Ca cases[] = {
        {"right", tk({CHI}), tk({CHI}), false, false, TongKeNguoiChoi::DUNG_CUOC, "Chì, 3 điểm", 3},
        {"rightPlainWin", tk({}), tk({}), true, false, TongKeNguoiChoi::DUNG_CUOC, "Xuông, 2 điểm",
         2},
        {"shortLeavesOutThong", tk({THONG, CHI}), tk({CHI}), false, false,
         TongKeNguoiChoi::THIEU_CUOC, "Chì, 3 điểm. Xướng thiếu cước. (Thông, Chì)", 3},
        {"shortOnlyThongHeld", tk({THONG}), tk({}), false, false, TongKeNguoiChoi::THIEU_CUOC,
         "Xuông, 2 điểm. Xướng thiếu cước. (Thông)", 2},
        {"shortCount", tk({}, {.chiu = 3}), tk({}, {.chiu = 2}), false, false,
         TongKeNguoiChoi::THIEU_CUOC, "2 Chíu, 4 điểm. Xướng thiếu cước. (3 Chíu)", 4},
        {"nothingDeclaredWithChi", tk({CHI}), tk({}), false, false, TongKeNguoiChoi::SAI_CUOC,
         "Xuông. Xướng sai. (Chì)", -2},
        {"excessCombination", tk({CHI}), tk({CHI, TAM_DO}), false, false,
         TongKeNguoiChoi::THUA_CUOC, "Chì, Tám đỏ. Xướng thừa cước. (Chì)", -9},
        {"excessCount", tk({}, {.chiu = 3}), tk({}, {.chiu = 4}), false, false,
         TongKeNguoiChoi::THUA_CUOC, "4 Chíu. Xướng thừa cước. (3 Chíu)", -6},
        // Pots: 5 points each on the declared ones, shown on both sides of the text.
        {"potsOn", tk({BACH_THU, CHI, TAM_DO}), tk({BACH_THU, CHI, TAM_DO}), true, false,
         TongKeNguoiChoi::DUNG_CUOC, "Chì, Bạch thủ, Tám đỏ 2 gà, 20 điểm", 20},
        {"potsOff", tk({BACH_THU, CHI, TAM_DO}), tk({BACH_THU, CHI, TAM_DO}), false, false,
         TongKeNguoiChoi::DUNG_CUOC, "Chì, Bạch thủ, Tám đỏ, 10 điểm", 10},
        {"potsOnShort", tk({BACH_THU, CHI, TAM_DO}), tk({TAM_DO}), true, false,
         TongKeNguoiChoi::THIEU_CUOC,
         "Tám đỏ 1 gà, 13 điểm. Xướng thiếu cước. (Chì, Bạch thủ, Tám đỏ 2 gà)", 13},
        {"potsOnWrongCountsDeclaredPots", tk({CHI}), tk({CHI, TAM_DO}), true, false,
         TongKeNguoiChoi::THUA_CUOC, "Chì, Tám đỏ 1 gà. Xướng thừa cước. (Chì)", -14},
        // The 4-11 rule: only a right or short declaration worth 3 or fewer is fined 11.
        {"rule411Right3", tk({CHI}), tk({CHI}), false, true, TongKeNguoiChoi::DUNG_CUOC,
         "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", -11},
        {"rule411Short2", tk({THONG}), tk({}), false, true, TongKeNguoiChoi::THIEU_CUOC,
         "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm", -11},
        {"rule411Right4", tk({THONG, CHI}), tk({THONG, CHI}), false, true,
         TongKeNguoiChoi::DUNG_CUOC, "Thông, Chì, 4 điểm", 4},
        {"rule411WrongIsNotFined11", tk({}), tk({CHI}), false, true, TongKeNguoiChoi::THUA_CUOC,
         "Chì. Xướng thừa cước. (Xuông)", -3},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        // Real tally first, declared one second: both have the same type, so swapped arguments
        // would compile and turn a short declaration into an excess one.
        const KetQuaVan kq = KetQuaVan::xuong(c.that, c.xuong, c.coGa, c.luat411);
        EXPECT_EQ(kq.ketQua, c.ketQua);
        EXPECT_EQ(kq.text, c.text);
        EXPECT_EQ(kq.diem, c.diem);
        // The second score change is for a computer's win that the human pays for; a declaration
        // puts its whole change in diem.
        EXPECT_EQ(kq.diemNguoiChoi, 0);
    }
}

// The outcome alone decides, not the points: a declaration fined 11 under the 4-11 rule still
// comes back as DUNG_CUOC or THIEU_CUOC and so keeps the streak.
TEST(KetQuaXuong, OnlyRightAndShortDeclarationsKeepTheStreak) {
    EXPECT_TRUE(KetQuaVan::giuThong(TongKeNguoiChoi::DUNG_CUOC));
    EXPECT_TRUE(KetQuaVan::giuThong(TongKeNguoiChoi::THIEU_CUOC));
    EXPECT_FALSE(KetQuaVan::giuThong(TongKeNguoiChoi::SAI_CUOC));
    EXPECT_FALSE(KetQuaVan::giuThong(TongKeNguoiChoi::THUA_CUOC));
}

TEST(KetQuaXuong, JudgingLeavesBothTalliesAsTheyWere) {
    const TongKeNguoiChoi that = tk({BACH_THU, CHI, TAM_DO}, {.leo = 2});
    const TongKeNguoiChoi xuong = tk({TAM_DO, CHI}, {.leo = 2});
    // The copies are judged and the originals kept for comparison, so a change made to either
    // argument while the two are matched would show in its list of combinations.
    TongKeNguoiChoi thatSau = that;
    TongKeNguoiChoi xuongSau = xuong;
    KetQuaVan::xuong(thatSau, xuongSau, true, true);
    EXPECT_EQ(thatSau.dsCuoc(), that.dsCuoc());
    EXPECT_EQ(xuongSau.dsCuocNguoiDung(), xuong.dsCuocNguoiDung());
    EXPECT_EQ(xuongSau.iSoLeo, 2);
}

TEST(KetQuaXuong, PenaltyTexts) {
    const KetQuaVan treo = KetQuaVan::treoTranh();
    EXPECT_EQ(treo.text, "Bạn bị treo tranh, 0 điểm");
    EXPECT_EQ(treo.diem, 0);
    // The fine is passed as a positive number and negated inside: 12 gives -12 in both the text
    // and the points.
    const KetQuaVan loi = KetQuaVan::loi("Bỏ ù", 12);
    EXPECT_EQ(loi.text, "Lỗi: Bỏ ù, -12 điểm");
    EXPECT_EQ(loi.diem, -12);
}

} // namespace
