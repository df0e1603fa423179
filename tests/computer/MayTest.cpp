#include "computer/May.h"

#include "rules/KiemTra.h"
#include "strategy/TinhDanh.h"
#include "tests/computer/BanMay.h"
#include "tests/strategy/GheMau.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace chan {
namespace {

using test::BaiMau;
using test::BanMay;
using test::datBai;
using test::docDanhSach;
using test::docMang;
using test::hienBai;
using test::viet;

bool chua(const DsBai& ds, const Card* card) {
    return std::find(ds.begin(), ds.end(), card) != ds.end();
}

// Chánh Tổng deals and discards its last lone card, N3; Tri Huyện takes it with its own lone N3
// and discards its last lone card, N4; Lý Trưởng can take neither N4 nor the S8 it draws, and
// passes. No hand holds three copies of a card, so nothing is claimed.
TEST(May, FirstTurnsOfARoundFollowTheChoices) {
    BanMay b;
    b.moBan(1,
            {"S2 V3 N3 S3 V4 N4 S4 V5 N5 S5 V6 N6 S6 V7 N7 S7 V8 N8 S8",
             "V2 V2 N2 S2 V3 V3 N3 V4 V4 N4 N5 S5 V5 N6 S6 V6 N7 S7 N8 N9",
             "S3 S3 N3 S4 S4 N4 V7 V7 S7 N2 S2 V5 N5 S5 V6 N6 S6 N8 N9",
             "V2 N2 V3 N3 V5 N5 S5 V6 N6 S6 V7 N7 S7 N9 S9 S9 C V9 S3"},
            "S8");
    May& chanhTong = b.may(1);
    May& triHuyen = b.may(2);
    May& lyTruong = b.may(3);

    ASSERT_TRUE(b.chayDenKhi([&] { return !chanhTong.lBaiDanh.empty(); }));
    EXPECT_EQ(viet(chanhTong.lBaiDanh), "N3");
    EXPECT_EQ(chanhTong.lBaiTrenTay.size(), 19U);
    Card* n3 = chanhTong.lBaiDanh.front();

    ASSERT_TRUE(b.chayDenKhi([&] { return !triHuyen.lBaiAn.empty(); }));
    EXPECT_EQ(viet(triHuyen.lBaiAn), "N3 N3");
    EXPECT_TRUE(chua(triHuyen.lBaiAn, n3)) << "the discard itself was taken";
    EXPECT_EQ(triHuyen.lBaiTrenTay.size(), 18U);
    EXPECT_TRUE(triHuyen.lBaiDanh.empty()) << "no discard yet right after the take";
    EXPECT_TRUE(chanhTong.LBDanh().empty());

    ASSERT_TRUE(b.chayDenKhi([&] { return !triHuyen.lBaiDanh.empty(); }));
    EXPECT_EQ(viet(triHuyen.lBaiDanh), "N4");

    ASSERT_TRUE(b.chayDenKhi([&] { return !lyTruong.lBaiDuoi.empty(); }));
    EXPECT_EQ(viet(lyTruong.lBaiDuoi), "S8");
    EXPECT_TRUE(lyTruong.lBaiAn.empty());
    EXPECT_TRUE(lyTruong.lBaiDanh.empty());
    EXPECT_EQ(lyTruong.lBaiTrenTay.size(), 19U);
    EXPECT_TRUE(b.viPham.empty()) << b.viPham.front();
}

// Five pairs: a pair take goes through the take check, which reads the row of the seat before
// and whether the card was drawn.
TEST(May, TakeReadsTheUpperSeatsRowAndTheDrawnMark) {
    struct Luot {
        std::string_view ten;
        bool daDanhTruoc; // the seat before discarded a copy earlier
        bool isBoc;
        bool an;
    };
    const Luot cacLuot[] = {
        {"a drawn copy of a card the seat before let go", true, true, false},
        {"a drawn card nobody let go", false, true, true},
        {"the seat before's discard itself", false, false, true},
    };
    for (const Luot& l : cacLuot) {
        SCOPED_TRACE(l.ten);
        BanMay b;
        BaiMau tay = docDanhSach("S4 S4 S5 S5 N5 N5 S6 V7 N9");
        BaiMau an = docDanhSach("S2 S2 S3 S3");
        BaiMau moi = docDanhSach("S6 S6");
        May& may = b.may(2);
        datBai(may, tay, an);
        if (l.daDanhTruoc) {
            hienBai(b.p(), b.may(1), moi[1]);
        }
        Bai& view = hienBai(b.p(), l.isBoc ? static_cast<ChoNgoi&>(may) : b.may(1), moi[0]);

        Card* chon = may.tinhAn(*view.card(), l.isBoc);

        EXPECT_EQ(chon, l.an ? test::timQuan(may.lBaiTrenTay, "S6") : nullptr);
    }
}

// BON_CHAN of the discard tests: four pairs with the taken N2 N2, lone N8 V7 S3.
TEST(May, DiscardReadsTheTableAndDiscards) {
    struct Luot {
        std::string_view ten;
        int viTri;    // the discarding seat
        int dangDanh; // the table's current seat
        int diem;     // the human's score
        int top;      // the human's place
        std::string_view nguoiChoiDanh;
        std::string_view mang;
        int cuaTrenCua; // the seat whose row shows S3, or -1
        std::string_view chon;
    };
    const Luot cacLuot[] = {
        {"Lý Trưởng follows the human's discard", 3, 3, 11, 1, "V6 N4", "", -1, "N4"},
        {"a human score of 10 is not followed", 3, 3, 10, 1, "V6 N4", "", -1, "S3"},
        {"a human third is not followed", 3, 3, 20, 3, "V6 N4", "", -1, "S3"},
        {"Chánh Tổng does not follow the human", 1, 1, 11, 1, "V6 S3", "", -1, "S3"},
        {"the cards shown this round", 1, 1, 0, 1, "", "N8=2", -1, "N8"},
        {"the upper seat's row forbids S3", 3, 3, 0, 4, "", "", 2, "V7"},
        {"out of turn, the current seat's upper row is read", 3, 1, 0, 4, "", "", 0, "V7"},
        {"out of turn, the seat's own upper row is not read", 3, 1, 0, 4, "", "", 2, "S3"},
    };
    for (const Luot& l : cacLuot) {
        SCOPED_TRACE(l.ten);
        BanMay b;
        BaiMau tay = docDanhSach("S9 S9 N4 N4 N5 N5 N8 V7 S3");
        BaiMau an = docDanhSach("N2 N2");
        BaiMau nguoiChoiDanh = docDanhSach(l.nguoiChoiDanh);
        BaiMau s3 = docDanhSach("S3");
        May& may = b.may(l.viTri);
        datBai(may, tay, an);
        b.nguoi().Diem(l.diem);
        b.nguoi().lBaiDanhDuoi = nguoiChoiDanh.ds();
        b.p().van.iThuTu = l.top;
        b.p().van.mangCacBaiDaDanh = docMang(l.mang);
        b.p().van.dangDanh = l.dangDanh;
        if (l.cuaTrenCua >= 0) {
            hienBai(b.p(), b.p().choNgoi(l.cuaTrenCua), s3[0]);
        }

        EXPECT_FALSE(may.tinhDanh());

        EXPECT_EQ(viet(may.lBaiDanh), l.chon);
        EXPECT_EQ(may.lBaiTrenTay.size(), 8U);
        EXPECT_EQ(viet(may.LBDanh()), l.chon) << "shown in the seat's own row";
    }
}

// Five pairs and four near-pairs with the human first: the stock decides. The deck deals in its
// made order, so once the first 24 cards (ranks 2 and 3) are out the stock holds every V4 and
// no S3.
TEST(May, WaitingDiscardReadsTheStock) {
    BanMay b;
    BaiMau tay = docDanhSach("S9 S9 N4 N4 N5 N5 V7 N7 V8 N8 S6 V6 S2 V2 V4 S3");
    BaiMau an = docDanhSach("N2 N2 N3 N3");
    May& may = b.may(1);
    datBai(may, tay, an);
    b.p().bobai().lBai(24);
    const DsBai noc = b.p().bobai().xemNoc();
    ASSERT_EQ(test::timQuan(noc, "S3"), nullptr);
    ASSERT_EQ(TinhDanh::soChan(test::docQuan("V4"), noc), 4);
    b.p().van.iThuTu = 1;
    b.p().van.dangDanh = b.p().viTri(may);

    may.tinhDanh();

    // V4, the first lone card, would go with an empty or a full stock.
    EXPECT_EQ(viet(may.lBaiDanh), "S3");
}

TEST(May, ClaimsOnlyWithExactlyThreeCopies) {
    for (const std::string_view tayChu : {"S7 S7 N2 V3", "S7 S7 S7 N2 V3", "S7 S7 S7 S7 N2 V3"}) {
        SCOPED_TRACE(tayChu);
        BanMay b;
        BaiMau tay = docDanhSach(tayChu);
        BaiMau an;
        BaiMau moi = docDanhSach("S7");
        May& may = b.may(2);
        datBai(may, tay, an);
        hienBai(b.p(), b.may(1), moi[0]);
        const bool ba = KiemTra::coChan(moi[0], may.lBaiTrenTay) == 3;

        EXPECT_EQ(may.kiemTraChiu(moi[0]), ba ? 0 : -1);
        EXPECT_EQ(may.tudongChiu(moi[0]), ba);

        EXPECT_EQ(may.trangThai, ba ? ChoNgoi::CHIU : ChoNgoi::CHUA_DEN_LUOT);
        EXPECT_EQ(b.p().nguoiDangChiu(), ba ? &may : nullptr);
        EXPECT_EQ(may.sequenceCount(), ba ? 1U : 0U);
    }
}

} // namespace
} // namespace chan
