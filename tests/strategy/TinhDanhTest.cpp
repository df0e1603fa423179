#include "strategy/TinhDanh.h"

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
using test::docMang;
using test::GheMau;
using test::vietQuan;

constexpr std::string_view CHANH_TONG = "Chánh Tổng";
constexpr std::string_view TRI_HUYEN = "Tri Huyện";
constexpr std::string_view LY_TRUONG = "Lý Trưởng";

struct LuotDanh {
    std::string_view ten;
    std::string_view tay;
    std::string_view daAn;
    std::string_view chon; // the card discarded
    std::string_view may = CHANH_TONG;
    int top = 3;                         // the human's place
    int diem = 0;                        // the human's score
    std::string_view nguoiChoiDanh = ""; // "*" marks a card drawn from the stock
    std::string_view mang = "";          // cards shown this round
    std::string_view noc = "";
    std::string_view cuaTren = "";
    std::string_view danh = "";
    std::string_view duoi = "";
};

void PrintTo(const LuotDanh& l, std::ostream* os) {
    *os << l.ten;
}

// Hands (arranged by the fixture) are written pairs first, then near-pairs, then lone cards.
// Six pairs, three near-pairs, lone C V5 S3.
constexpr std::string_view SAU_CHAN = "S9 S9 N4 N4 N5 N5 N6 N6 V7 N7 V8 N8 S2 V2 C V5 S3";
// Four pairs with the taken N2 N2; lone N8 V7 S3.
constexpr std::string_view BON_CHAN = "S9 S9 N4 N4 N5 N5 N8 V7 S3";
// Two red lone cards (S9, V8) and no other red card; lone N3 last.
constexpr std::string_view HAI_DO = "N4 N4 N5 N5 N6 N6 S9 V8 N3";
// Five pairs with the taken N2 N2 N3 N3, four near-pairs, lone V4 S3.
constexpr std::string_view DOI_U = "S9 S9 N4 N4 N5 N5 V7 N7 V8 N8 S6 V6 S2 V2 V4 S3";
// The same without lone cards; arranged, the near-pairs read V8 N8, V7 N7, V6 S6, V2 S2.
constexpr std::string_view DOI_U_KHONG_QUE = "S9 S9 N4 N4 N5 N5 V7 N7 V8 N8 S6 V6 S2 V2";
// Six pairs with the taken N2 N2 N3 N3 S8 S8, three near-pairs, lone V4 S3.
constexpr std::string_view DOI_U_SAU = "S9 S9 N4 N4 N5 N5 V7 N7 V8 N8 S6 V6 V4 S3";
// Eight pairs with the taken N2 N2 N3 N3 N6 N6; the near-pair V9 N9, in that order.
constexpr std::string_view TAM_CHAN = "N4 N4 N5 N5 S6 S6 S7 S7 N7 N7 V9 N9";

const LuotDanh CAC_LUOT[] = {
    // Chi chi.
    {.ten = "six pairs and nine in all: Chi chi goes first",
     .tay = SAU_CHAN,
     .daAn = "N2 N2 N3 N3",
     .chon = "C"},
    {.ten = "ten pairs and near-pairs: Chi chi is not singled out",
     .tay = "S9 S9 N4 N4 N5 N5 N6 N6 V7 N7 V8 N8 S2 V2 S6 V6 C V5 S3",
     .daAn = "N2 N2 N3 N3",
     .chon = "S3"},
    {.ten = "Chi chi goes first for Lý Trưởng too",
     .tay = SAU_CHAN,
     .daAn = "N2 N2 N3 N3",
     .chon = "C",
     .may = LY_TRUONG,
     .top = 2,
     .diem = 20,
     .nguoiChoiDanh = "V5"},
    {.ten = "a Chi chi the rules forbid is kept",
     .tay = SAU_CHAN,
     .daAn = "N2 N2 N3 N3",
     .chon = "S3",
     .duoi = "C"},
    // Lý Trưởng against the human.
    {.ten = "Lý Trưởng follows the human's discard, even with a pair card",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "N4",
     .may = LY_TRUONG,
     .top = 1,
     .diem = 11,
     .nguoiChoiDanh = "V6 N4"},
    {.ten = "a human score of 10 is not followed",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "S3",
     .may = LY_TRUONG,
     .top = 1,
     .diem = 10,
     .nguoiChoiDanh = "V6 N4"},
    {.ten = "a human third is not followed",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "S3",
     .may = LY_TRUONG,
     .top = 3,
     .diem = 20,
     .nguoiChoiDanh = "V6 V7"},
    {.ten = "human second: lone cards only, in the order of the human's discards",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "S3",
     .may = LY_TRUONG,
     .top = 2,
     .diem = 11,
     .nguoiChoiDanh = "N4 S3 V7"},
    {.ten = "Lý Trưởng's own passed cards are never discarded: the rules forbid them",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "S3",
     .may = LY_TRUONG,
     .top = 1,
     .diem = 11,
     .duoi = "V7"},
    {.ten = "the other seats do not follow the human",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "S3",
     .may = TRI_HUYEN,
     .top = 1,
     .diem = 11,
     .nguoiChoiDanh = "V6 N4"},
    {.ten = "the human's discards 3 to 2 red: Lý Trưởng gives a red card",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "S9",
     .may = LY_TRUONG,
     .nguoiChoiDanh = "V9 S8 N2"},
    {.ten = "the human's discards 4 to 2 red: still a red card",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "S9",
     .may = LY_TRUONG,
     .nguoiChoiDanh = "V9 S8 N2 V3"},
    {.ten = "the human's discards 5 to 2 red: no red card step",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "V8",
     .may = LY_TRUONG,
     .nguoiChoiDanh = "V9 S8 N2 N7 V3"},
    {.ten = "cards the human drew do not count",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "V8",
     .may = LY_TRUONG,
     .nguoiChoiDanh = "*C S8 N2 V3"},
    {.ten = "no red card among the human's discards",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "V8",
     .may = LY_TRUONG,
     .nguoiChoiDanh = "N2 V3"},
    {.ten = "the red card step is Lý Trưởng's only",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "V8",
     .may = TRI_HUYEN,
     .nguoiChoiDanh = "V9 S8 N2"},
    // A waiting hand while the human leads.
    {.ten = "five pairs: the lone card with no copy in the stock goes",
     .tay = DOI_U,
     .daAn = "N2 N2 N3 N3",
     .chon = "V4",
     .top = 1,
     .noc = "S3 S3 N9"},
    {.ten = "five pairs: fewer copies in the stock decide",
     .tay = DOI_U,
     .daAn = "N2 N2 N3 N3",
     .chon = "S3",
     .top = 1,
     .noc = "V4 V4 S3"},
    {.ten = "five pairs: equal counts give the first card",
     .tay = DOI_U,
     .daAn = "N2 N2 N3 N3",
     .chon = "V4",
     .top = 1,
     .noc = "V4 S3"},
    {.ten = "the human second: the ordinary discard instead",
     .tay = DOI_U,
     .daAn = "N2 N2 N3 N3",
     .chon = "S3",
     .top = 2,
     .noc = "S3 S3 N9"},
    {.ten = "six pairs: same-rank cards in the stock decide",
     .tay = DOI_U_SAU,
     .daAn = "N2 N2 N3 N3 S8 S8",
     .chon = "S3",
     .top = 1,
     .noc = "S3 S3 S4"},
    {.ten = "six pairs: counts of 4 or more give the first card",
     .tay = DOI_U_SAU,
     .daAn = "N2 N2 N3 N3 S8 S8",
     .chon = "V4",
     .top = 1,
     .noc = "N4 N4 S4 S4 S4 S4 V3 V3 V3 V3"},
    {.ten = "no lone card: best card at an odd position, the card before it goes",
     .tay = DOI_U_KHONG_QUE,
     .daAn = "N2 N2 N3 N3",
     .chon = "V8",
     .top = 1,
     .noc = "N8 N8"},
    {.ten = "no lone card: best card at an even position, the card after it goes",
     .tay = DOI_U_KHONG_QUE,
     .daAn = "N2 N2 N3 N3",
     .chon = "N8",
     .top = 1,
     .noc = "V8 V8"},
    {.ten = "no lone card: no partner after the best card, the hand's last card goes",
     .tay = DOI_U_KHONG_QUE,
     .daAn = "N2 N2 N3 N3",
     .chon = "S2",
     .top = 1,
     .mang = "N7=2", // the ordinary discard, not tried, would give N7
     .noc = "S2 S2",
     .danh = "N8"},
    // The ordinary discard.
    {.ten = "nothing shown: the last legal lone card",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "V7",
     .cuaTren = "S3"},
    {.ten = "the lone card with the fewest unseen copies",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "N8",
     .mang = "N8=2"},
    {.ten = "equal unseen copies: the later card",
     .tay = BON_CHAN,
     .daAn = "N2 N2",
     .chon = "V7",
     .mang = "N8=2 V7=2"},
    {.ten = "few red cards, all lone: a red card goes first",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "V8"},
    {.ten = "few red cards, all lone: the fewest unseen copies among them",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "S9",
     .mang = "S9=1"},
    {.ten = "four red cards: no red card first",
     .tay = "S8 S8 N4 N4 N5 N5 S9 V8 N3",
     .daAn = "N2 N2",
     .chon = "N3"},
    {.ten = "few red cards, one in a near-pair: no red card first",
     .tay = "N4 N4 N5 N5 V9 N9 V8 N3",
     .daAn = "N2 N2",
     .chon = "N3"},
    {.ten = "red lone cards the rules forbid: the other lone cards",
     .tay = HAI_DO,
     .daAn = "N2 N2",
     .chon = "N3",
     .cuaTren = "S9 V8"},
    {.ten = "no legal lone card: near-pair and lone cards without the rule check",
     .tay = "S9 S9 N4 N4 V7 N7 S6 V6 S3",
     .daAn = "N2 N2",
     .chon = "S3",
     .cuaTren = "S3"},
    {.ten = "only pair cards: the hand's last card",
     .tay = "S9 S9 N4 N4 N5 N5",
     .daAn = "N2 V2",
     .chon = "N4"},
    {.ten = "eight pairs, no taken near-pair: no red card first",
     .tay = "N4 N4 N5 N5 S6 S6 S7 S7 N7 N7 V9 S3",
     .daAn = "N2 N2 N3 N3 N6 N6",
     .chon = "S3",
     .top = 2},
    {.ten = "eight pairs, no taken near-pair: near-pair cards with the rule check",
     .tay = TAM_CHAN,
     .daAn = "N2 N2 N3 N3 N6 N6",
     .chon = "V9",
     .top = 2,
     .cuaTren = "N9"},
    {.ten = "eight pairs, nothing legal: the hand's last card",
     .tay = TAM_CHAN,
     .daAn = "N2 N2 N3 N3 N6 N6",
     .chon = "N9",
     .top = 2,
     .cuaTren = "V9 N9"},
};

class TinhDanhLuot : public testing::TestWithParam<LuotDanh> {};

TEST_P(TinhDanhLuot, ChoosesTheDiscard) {
    const LuotDanh& l = GetParam();
    GheMau ghe(l.tay, l.daAn, l.danh, l.duoi);
    BaiMau nguoiChoi = docDanhSach(l.nguoiChoiDanh);
    BaiMau noc = docDanhSach(l.noc);
    BaiMau cuaTren = docDanhSach(l.cuaTren);
    const std::string truoc = anh(ghe.tay());

    const Card* chon = TinhDanh::chon(ghe.bai(), l.may, docMang(l.mang), noc.ds(), l.diem,
                                      cuaTren.ds(), nguoiChoi.ds(), l.top);

    ASSERT_NE(chon, nullptr);
    EXPECT_EQ(vietQuan(*chon), l.chon);
    EXPECT_NE(std::find(ghe.tay().begin(), ghe.tay().end(), chon), ghe.tay().end())
        << "not a record of the hand";
    EXPECT_EQ(anh(ghe.tay()), truoc) << "the choice changed the hand";
}

INSTANTIATE_TEST_SUITE_P(Cases, TinhDanhLuot, testing::ValuesIn(CAC_LUOT));

TEST(TinhDanh, EmptyHandNamesNoCard) {
    GheMau ghe("", "N2 N2");
    EXPECT_EQ(TinhDanh::chon(ghe.bai(), LY_TRUONG, {}, {}, 20, {}, {}, 1), nullptr);
}

struct LuotCoHoi {
    std::string_view bai;
    std::string_view mang;
    int chan;
    int ca;
    int chanCa;
};

void PrintTo(const LuotCoHoi& l, std::ostream* os) {
    *os << l.bai << " with " << l.mang;
}

const LuotCoHoi CAC_CO_HOI[] = {
    {"N5", "", 4, 8, 12},
    {"N5", "N5=1 V5=2", 3, 6, 9},
    {"S9", "S9=3 N9=4 V9=4", 1, 0, 1},
    {"C", "C=2 V9=1", 2, 2, 2},
};

class TinhDanhCoHoi : public testing::TestWithParam<LuotCoHoi> {};

TEST_P(TinhDanhCoHoi, CountsUnseenCards) {
    const LuotCoHoi& l = GetParam();
    const Card bai = test::docQuan(l.bai);
    const MangSoCayBai mang = docMang(l.mang);
    EXPECT_EQ(TinhDanh::soCayAnChan(bai, mang), l.chan);
    EXPECT_EQ(TinhDanh::soCayAnCa(bai, mang), l.ca);
    EXPECT_EQ(TinhDanh::soCayAnChanCa(bai, mang), l.chanCa);
}

INSTANTIATE_TEST_SUITE_P(Cases, TinhDanhCoHoi, testing::ValuesIn(CAC_CO_HOI));

TEST(TinhDanh, CountsMatchesInAList) {
    BaiMau ds = docDanhSach("V5 N5 N5 S5 V6 C");
    const Card n5 = test::docQuan("N5");
    EXPECT_EQ(TinhDanh::soChan(n5, ds.ds()), 2);
    EXPECT_EQ(TinhDanh::soCa(n5, ds.ds()), 2);
    EXPECT_EQ(TinhDanh::soCa(test::docQuan("C"), ds.ds()), 0);
}

TEST(TinhDanh, HelpersOnEmptyLists) {
    const MangSoCayBai mang{};
    EXPECT_EQ(TinhDanh::danhDiDoiU({}, true, {}), nullptr);
    EXPECT_EQ(TinhDanh::timCayAnCaoDeU({}, false, {}), 0);
    EXPECT_EQ(TinhDanh::timCayAnChanThap({}, mang), nullptr);
    EXPECT_EQ(TinhDanh::timCayAnCaThap({}, mang), nullptr);
    EXPECT_EQ(TinhDanh::timCayAnChanCao({}, mang), 0);
}

TEST(TinhDanh, HighestStockMatchesTakeTheFirstCard) {
    BaiMau ds = docDanhSach("V5 S7 N9 S2");
    BaiMau noc = docDanhSach("S7 S7 N9 N9 V2");
    EXPECT_EQ(TinhDanh::timCayAnCaoDeU(ds.ds(), true, noc.ds()), 1);
    EXPECT_EQ(TinhDanh::timCayAnCaoDeU(ds.ds(), false, noc.ds()), 3);
    EXPECT_EQ(TinhDanh::timCayAnCaoDeU(ds.ds(), true, {}), 0) << "no match anywhere";
}

TEST(TinhDanh, MostAndFewestChancesTakeTheLaterCard) {
    BaiMau ds = docDanhSach("V7 N5 S3");
    EXPECT_EQ(TinhDanh::timCayAnChanCao(ds.ds(), {}), 2);
    EXPECT_EQ(TinhDanh::timCayAnChanCao(ds.ds(), docMang("N5=1 S3=1")), 0);
    EXPECT_EQ(TinhDanh::timCayAnChanCao(ds.ds(), docMang("V7=1")), 2);
    EXPECT_EQ(vietQuan(*TinhDanh::timCayAnCaThap(ds.ds(), {})), "S3");
    // Near-pair chances run above 4: the fewest still wins.
    EXPECT_EQ(vietQuan(*TinhDanh::timCayAnCaThap(ds.ds(), docMang("N7=3"))), "V7");
}

} // namespace
} // namespace chan
