#include "strategy/TinhAn.h"

#include "cards/Giatri.h"
#include "rules/KiemTraAn.h"
#include "rules/Loi.h"
#include "tests/strategy/GheMau.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace chan {
namespace {

using test::anh;
using test::BaiMau;
using test::docDanhSach;
using test::GheMau;
using test::vietQuan;

struct LuotAn {
    std::string_view ten;
    std::string_view tay;
    std::string_view daAn;
    std::string_view moi;  // the card on offer
    std::string_view chon; // the hand card taken with; empty for no take
    bool isBoc = false;
    std::string_view cuaTren = ""; // the row of the seat before (a discard on offer joins it)
    std::string_view danh = "";
    std::string_view duoi = "";
};

void PrintTo(const LuotAn& l, std::ostream* os) {
    *os << l.ten;
}

// Hands: pairs first, then near-pairs, then lone cards, as the arrangement orders them.
const LuotAn CAC_LUOT[] = {
    {.ten = "five pairs and four near-pairs take nothing, not even a pair",
     .tay = "S4 S4 S5 S5 S6 S6 V7 N7 V8 N8 V9 N9 N2 V2 S7",
     .daAn = "S2 S2 S3 S3",
     .moi = "S7",
     .chon = ""},
    {.ten = "five pairs, a taken near-pair and three in hand take nothing",
     .tay = "S4 S4 S5 S5 S6 S6 V8 N8 V9 N9 N2 V2 S8",
     .daAn = "S2 S2 S3 S3 V7 N7",
     .moi = "S8",
     .chon = ""},
    {.ten = "five pairs and three near-pairs take a pair with a legal lone card",
     .tay = "S4 S4 S5 S5 S6 S6 V7 N7 V8 N8 N2 V2 S7",
     .daAn = "S2 S2 S3 S3",
     .moi = "S7",
     .chon = "S7"},
    {.ten = "four pairs and five near-pairs still take",
     .tay = "S4 S4 S5 S5 S6 S6 V7 N7 V8 N8 V9 N9 N2 V2 S7",
     .daAn = "S2 S2 N3 V3",
     .moi = "S7",
     .chon = "S7"},
    {.ten = "five pairs: a copy of a near-pair card is no pair take",
     .tay = "S4 S4 S5 S5 S6 S6 V6 N6 S7",
     .daAn = "S2 S2 S3 S3",
     .moi = "V6",
     .chon = ""},
    {.ten = "four pairs: a pair is taken with a near-pair card",
     .tay = "S4 S4 S5 S5 S6 S6 V6 N6 S7",
     .daAn = "S2 S2",
     .moi = "V6",
     .chon = "V6"},
    {.ten = "four pairs: a pair is taken without the take check",
     .tay = "S4 S4 S5 S5 S6 S6 V3 N7",
     .daAn = "S2 S2",
     .moi = "V3",
     .chon = "V3",
     .duoi = "V3"},
    {.ten = "five pairs: a pair the take check refuses is not taken",
     .tay = "S4 S4 S5 S5 S6 S6 V3 N7",
     .daAn = "S2 S2 S3 S3",
     .moi = "V3",
     .chon = "",
     .duoi = "V3"},
    {.ten = "eight pairs without a taken near-pair take no near-pair",
     .tay = "S5 S5 S6 S6 N6 N6 S7 S7 N8 N8 V4 N9",
     .daAn = "S2 S2 S3 S3 S4 S4",
     .moi = "N4",
     .chon = ""},
    {.ten = "seven pairs take a near-pair",
     .tay = "S5 S5 S6 S6 N6 N6 S7 S7 V4 N9",
     .daAn = "S2 S2 S3 S3 S4 S4",
     .moi = "N4",
     .chon = "V4"},
    {.ten = "eight pairs still take a pair",
     .tay = "S5 S5 S6 S6 N6 N6 S7 S7 N8 N8 V4 N9",
     .daAn = "S2 S2 S3 S3 S4 S4",
     .moi = "N9",
     .chon = "N9"},
    {.ten = "the only red card is lone: a red card is not taken",
     .tay = "N3 N3 N4 N4 N5 N5 V8 N6 V7",
     .daAn = "N2 N2",
     .moi = "S8",
     .chon = ""},
    {.ten = "the only red card is lone: it is kept from a black card too",
     .tay = "N3 N3 N4 N4 N5 N5 V8 N6 V7",
     .daAn = "N2 N2",
     .moi = "N8",
     .chon = ""},
    {.ten = "three red cards: the red lone card takes a near-pair",
     .tay = "S9 S9 N3 N3 N4 N4 V8 N6 V7",
     .daAn = "N2 N2",
     .moi = "N8",
     .chon = "V8"},
    {.ten = "no red card at all: a red card is not taken",
     .tay = "N3 N3 N4 N4 N5 N5 N9 N6 V7",
     .daAn = "N2 N2",
     .moi = "S9",
     .chon = ""},
    {.ten = "two red cards in a pair: a red card is taken as a near-pair",
     .tay = "S8 S8 N3 N3 N4 N4 N9 N6 V7",
     .daAn = "N2 N2",
     .moi = "S9",
     .chon = "N9"},
    {.ten = "no red card: a black near-pair is taken",
     .tay = "N3 N3 N5 N5 N7 V4 V2",
     .daAn = "N2 N2",
     .moi = "N4",
     .chon = "V4"},
    {.ten = "eight red cards, none lone: a red card is not taken as a near-pair",
     .tay = "V8 V8 S8 S8 N9 N3 V5",
     .daAn = "C C V9 V9",
     .moi = "S9",
     .chon = ""},
    {.ten = "eight red cards, none lone: a red pair is still taken",
     .tay = "S9 S9 V9 N9 V8 V8 S8 N8 N3 V5",
     .daAn = "C C N2 N2",
     .moi = "S8",
     .chon = "S8"},
    {.ten = "a copy of a pair card is passed over, and treo tranh stops the near-pair",
     .tay = "S4 S4 V4 N5 N5 N7 V2",
     .daAn = "N2 N2",
     .moi = "S4",
     .chon = ""},
    {.ten = "five pairs: the discard on offer is not counted as let go",
     .tay = "S4 S4 S5 S5 N5 N5 S6 V7 N9",
     .daAn = "S2 S2 S3 S3",
     .moi = "S6",
     .chon = "S6"},
    {.ten = "five pairs: a drawn copy of a card the seat before let go is refused",
     .tay = "S4 S4 S5 S5 N5 N5 S6 V7 N9",
     .daAn = "S2 S2 S3 S3",
     .moi = "S6",
     .chon = "",
     .isBoc = true,
     .cuaTren = "S6"},
    {.ten = "no lone card and no copy: nothing to take with",
     .tay = "N3 N3 N5 N5 S7 N7",
     .daAn = "N2 N2",
     .moi = "V7",
     .chon = ""},
};

class TinhAnLuot : public testing::TestWithParam<LuotAn> {};

TEST_P(TinhAnLuot, ChoosesTheHandCard) {
    const LuotAn& l = GetParam();
    GheMau ghe(l.tay, l.daAn, l.danh, l.duoi);
    BaiMau moi = docDanhSach(l.moi);
    BaiMau cuaTren = docDanhSach(l.cuaTren);
    if (!l.isBoc) {
        cuaTren.ds().push_back(&moi[0]);
    }
    const std::string truoc = anh(ghe.tay());

    const BaiChoNgoi bai = ghe.bai();
    const Card* chon = TinhAn::An(moi[0], bai.lBaiTrenTay, bai.lBaiAn, bai, cuaTren.ds(), l.isBoc);

    EXPECT_EQ(chon == nullptr ? "" : vietQuan(*chon), l.chon);
    if (chon != nullptr) {
        EXPECT_NE(std::find(ghe.tay().begin(), ghe.tay().end(), chon), ghe.tay().end())
            << "not a record of the hand";
    }
    EXPECT_EQ(anh(ghe.tay()), truoc) << "the choice changed the hand";
}

INSTANTIATE_TEST_SUITE_P(Cases, TinhAnLuot, testing::ValuesIn(CAC_LUOT));

TEST(TinhAn, PairTakeBelowFivePairsOverridesTheTakeCheck) {
    GheMau ghe("S4 S4 S5 S5 S6 S6 V3 N7", "S2 S2", "", "V3");
    BaiMau moi = docDanhSach("V3");
    const BaiChoNgoi bai = ghe.bai();
    Card* lone = test::timQuan(ghe.tay(), "V3");
    ASSERT_NE(lone, nullptr);
    ASSERT_EQ(KiemTraAn::kiemTraAn(moi[0], *lone, bai, moi.ds(), false), Loi::BO_CHAN_AN_CHAN);

    EXPECT_EQ(TinhAn::An(moi[0], bai.lBaiTrenTay, bai.lBaiAn, bai, moi.ds(), false), lone);
}

struct LuotTim {
    std::string_view ten;
    std::string_view ds;
    std::string_view bai;
    bool isDen;
    int sttChan;
    int sttCa;
};

void PrintTo(const LuotTim& l, std::ostream* os) {
    *os << l.ten;
}

// Lists here are not arranged: the marks are set by hand where a row needs them.
const LuotTim CAC_TIM[] = {
    {"first identical and first near-pair card", "N5 V5 S5 V5 N5", "V5", false, 1, 0},
    {"no match", "N5 S6", "V7", false, -1, -1},
    {"red cards passed over for a near-pair", "V8 S8 N8", "N8", true, 2, -1},
    {"red cards taken when allowed", "V8 S8 N8", "N8", false, 2, 0},
    {"a black near-pair card after a red one", "S9 N9", "V9", true, -1, 1},
    {"Chi chi has no near-pair", "C C", "C", false, 0, -1},
};

class TinhAnTim : public testing::TestWithParam<LuotTim> {};

TEST_P(TinhAnTim, FindsTheFirstMatch) {
    const LuotTim& l = GetParam();
    BaiMau ds = docDanhSach(l.ds);
    BaiMau bai = docDanhSach(l.bai);
    EXPECT_EQ(TinhAn::sttChan(bai[0], ds.ds()), l.sttChan);
    EXPECT_EQ(TinhAn::sttCa(bai[0], ds.ds(), l.isDen), l.sttCa);
}

INSTANTIATE_TEST_SUITE_P(Cases, TinhAnTim, testing::ValuesIn(CAC_TIM));

TEST(TinhAn, SearchesSkipMarkedCards) {
    BaiMau ds = docDanhSach("V5 V5 N5 S5");
    ds[0].trongChan = true;
    ds[1].trongChan = true;
    ds[2].doiChiu = true;
    const Card v5(5, Giatri::VANJ);
    const Card n5(5, Giatri::VAWN);
    EXPECT_EQ(TinhAn::sttChan(v5, ds.ds()), -1);
    EXPECT_EQ(TinhAn::sttCa(n5, ds.ds(), false), 0) << "a pair mark does not stop a near-pair";
    EXPECT_EQ(TinhAn::sttCa(v5, ds.ds(), false), 3) << "doiChiu is passed over";
}

} // namespace
} // namespace chan
