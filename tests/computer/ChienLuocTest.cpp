#include "strategy/ChienLuoc.h"

#include "computer/May.h"
#include "tests/computer/BanMay.h"
#include "tests/strategy/GheMau.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace chan {
namespace {

using test::BaiMau;
using test::BanMay;
using test::datBai;
using test::docDanhSach;
using test::docMang;
using test::hienBai;
using test::timQuan;
using test::viet;

// One question as the strategy was handed it, copied at once: the seat's lists change as soon
// as the answer is carried out.
struct CauHoi {
    bool hoiDanh = false;
    DsBai tay, an, danh, duoi;
    std::string ten;
    DsBai cuaTren;
    int diemNguoiChoi = 0;
    DsBai nguoiChoiDanh;
    MangSoCayBai mang{};
    int iThuTu = 0;
    const Card* moi = nullptr;
    bool isBoc = false;
    DsBai noc;
};

// Writes down every question and answers with the test's own choice.
class ChienLuocGhi : public ChienLuoc {
public:
    using TraLoi = std::function<Card*(const TinhHinh&)>;

    ChienLuocGhi(std::vector<CauHoi>& ghi, TraLoi an, TraLoi danh)
        : ghi_(ghi), an_(std::move(an)), danh_(std::move(danh)) {}

    Card* chonAn(const TinhHinh& t, const Card& moi, bool isBoc) const override {
        CauHoi& c = chep(t);
        c.moi = &moi;
        c.isBoc = isBoc;
        return an_(t);
    }

    Card* chonDanh(const TinhHinh& t, const DsBai& noc) const override {
        CauHoi& c = chep(t);
        c.hoiDanh = true;
        c.noc = noc;
        return danh_(t);
    }

private:
    CauHoi& chep(const TinhHinh& t) const {
        CauHoi& c = ghi_.emplace_back();
        c.tay = t.cuaMinh.lBaiTrenTay;
        c.an = t.cuaMinh.lBaiAn;
        c.danh = t.cuaMinh.lBaiDanh;
        c.duoi = t.cuaMinh.lBaiDuoi;
        c.ten = std::string(t.ten);
        c.cuaTren = t.ban.baiCuaTren;
        c.diemNguoiChoi = t.ban.diemNguoiChoi;
        c.nguoiChoiDanh = t.ban.baiNguoiChoiDanh;
        c.mang = t.ban.mangCacBaiDaDanh;
        c.iThuTu = t.ban.iThuTu;
        return c;
    }

    std::vector<CauHoi>& ghi_;
    TraLoi an_;
    TraLoi danh_;
};

// Every computer seat asks a ChienLuocGhi writing to the same list.
BanMay::ChienLuocGhe ghiVao(std::vector<CauHoi>& ghi, ChienLuocGhi::TraLoi an,
                            ChienLuocGhi::TraLoi danh) {
    return
        [&ghi, an, danh](int /*viTri*/) { return std::make_unique<ChienLuocGhi>(ghi, an, danh); };
}

// The return discard of Lý Trưởng while Tri Huyện is the seat to act: the strategy gets the
// seat's own lists, the row above the current seat (the human's, not Tri Huyện's), the human's
// score, discards and place, the count of shown cards and the stock; the seat then discards
// exactly the card named.
TEST(ChienLuoc, DiscardIsHandedTheSeatsListsThePublicTableAndTheStock) {
    std::vector<CauHoi> ghi;
    BanMay b(ghiVao(
        ghi, [](const TinhHinh&) { return nullptr; },
        [](const TinhHinh& t) { return timQuan(t.cuaMinh.lBaiTrenTay, "N8"); }));
    BaiMau tay = docDanhSach("S9 S9 N4 N4 N5 N5 N8 V7 S3");
    BaiMau an = docDanhSach("N2 N2");
    BaiMau nguoiChoiDanh = docDanhSach("V6 *N4");
    BaiMau hien = docDanhSach("S3 C");
    May& may = b.may(3);
    datBai(may, tay, an);
    b.nguoi().Diem(17);
    b.nguoi().lBaiDanhDuoi = nguoiChoiDanh.ds();
    b.p().van.iThuTu = 2;
    b.p().van.mangCacBaiDaDanh = docMang("N8=2 V6=1");
    b.p().van.dangDanh = 1;
    hienBai(b.p(), b.nguoi(), hien[0]);
    hienBai(b.p(), b.may(2), hien[1]);
    b.p().bobai().lBai(30);
    const DsBai tayTruoc = may.lBaiTrenTay;

    EXPECT_FALSE(may.tinhDanh());

    ASSERT_EQ(ghi.size(), 1U);
    const CauHoi& c = ghi.front();
    EXPECT_TRUE(c.hoiDanh);
    EXPECT_EQ(c.tay, tayTruoc);
    EXPECT_EQ(c.an, may.lBaiAn);
    EXPECT_TRUE(c.danh.empty());
    EXPECT_TRUE(c.duoi.empty());
    EXPECT_EQ(c.ten, "Lý Trưởng");
    EXPECT_EQ(viet(c.cuaTren), "S3") << "the row above the current seat";
    EXPECT_EQ(c.diemNguoiChoi, 17);
    EXPECT_EQ(c.nguoiChoiDanh, b.nguoi().lBaiDanhDuoi);
    EXPECT_EQ(c.mang, docMang("N8=2 V6=1"));
    EXPECT_EQ(c.iThuTu, 2);
    EXPECT_EQ(c.noc, b.p().bobai().xemNoc());
    EXPECT_EQ(c.noc.size(), 70U);

    EXPECT_EQ(viet(may.lBaiDanh), "N8");
    EXPECT_EQ(may.lBaiTrenTay.size(), 8U);
}

// The take question: the card on offer itself, whether it was drawn, and the row of the seat
// before; the seat takes with the card named.
TEST(ChienLuoc, TakeIsHandedTheCardOnOfferAndTheUpperRow) {
    for (const bool isBoc : {false, true}) {
        SCOPED_TRACE(isBoc ? "drawn" : "discarded");
        std::vector<CauHoi> ghi;
        BanMay b(ghiVao(
            ghi, [](const TinhHinh& t) { return timQuan(t.cuaMinh.lBaiTrenTay, "V7"); },
            [](const TinhHinh&) { return nullptr; }));
        BaiMau tay = docDanhSach("S4 S4 V7 N9");
        BaiMau an;
        BaiMau bai = docDanhSach("N7 S2");
        May& may = b.may(2);
        datBai(may, tay, an);
        hienBai(b.p(), b.may(1), bai[1]);
        Bai& view = hienBai(b.p(), isBoc ? static_cast<ChoNgoi&>(may) : b.may(1), bai[0]);

        Card* chon = may.tinhAn(*view.card(), isBoc);

        EXPECT_EQ(chon, timQuan(may.lBaiTrenTay, "V7"));
        ASSERT_EQ(ghi.size(), 1U);
        const CauHoi& c = ghi.front();
        EXPECT_FALSE(c.hoiDanh);
        EXPECT_EQ(c.moi, &bai[0]);
        EXPECT_EQ(c.isBoc, isBoc);
        EXPECT_EQ(viet(c.cuaTren), isBoc ? "S2" : "S2 N7");
        EXPECT_EQ(c.tay, may.lBaiTrenTay);
    }
}

// A strategy that names a card the seat does not hold, or none at all, leaves neither the turn
// hanging nor a card out of place: no take, the plain seat's discard, and a round goes round
// the three computer seats with every card accounted for.
TEST(ChienLuoc, AnAnswerOutsideTheHandIsNotPlayed) {
    BaiMau ngoai = docDanhSach("V7 N3");
    for (Card* traLoi : {&ngoai[0], static_cast<Card*>(nullptr)}) {
        SCOPED_TRACE(traLoi ? "a card of no seat" : "no card");
        std::vector<CauHoi> ghi;
        const auto tra = [traLoi](const TinhHinh&) { return traLoi; };
        BanMay b(ghiVao(ghi, tra, tra));
        BaiMau tay = docDanhSach("S4 S4 V7 N9 N3");
        BaiMau an;
        May& may = b.may(2);
        datBai(may, tay, an);
        Bai& view = hienBai(b.p(), b.may(1), ngoai[1]);
        b.p().van.dangDanh = b.p().viTri(may);

        EXPECT_EQ(may.tinhAn(*view.card(), false), nullptr);
        may.tinhDanh();
        ASSERT_EQ(may.lBaiDanh.size(), 1U);
        EXPECT_NE(may.lBaiDanh.front(), traLoi);
        EXPECT_NE(std::find(tay.ds().begin(), tay.ds().end(), may.lBaiDanh.front()),
                  tay.ds().end());
        EXPECT_EQ(may.lBaiTrenTay.size(), 4U);

        BanMay ban(ghiVao(ghi, tra, tra));
        ban.moBan(1,
                  {"S2 V3 N3 S3 V4 N4 S4 V5 N5 S5 V6 N6 S6 V7 N7 S7 V8 N8 S8",
                   "V2 V2 N2 S2 V3 V3 N3 V4 V4 N4 N5 S5 V5 N6 S6 V6 N7 S7 N8 N9",
                   "S3 S3 N3 S4 S4 N4 V7 V7 S7 N2 S2 V5 N5 S5 V6 N6 S6 N8 N9",
                   "V2 N2 V3 N3 V5 N5 S5 V6 N6 S6 V7 N7 S7 N9 S9 S9 C V9 S3"},
                  "S8");
        May& cuoi = ban.may(3);
        EXPECT_TRUE(ban.chayDenKhi([&] {
            return !cuoi.lBaiDuoi.empty() || !cuoi.lBaiDanh.empty();
        })) << "every computer seat has played its turn";
        EXPECT_EQ(viet(ban.may(1).lBaiDanh), "N3") << "the dealer's last legal card";
        EXPECT_TRUE(ban.may(2).lBaiAn.empty()) << "Tri Huyện took nothing";
        EXPECT_TRUE(ban.viPham.empty()) << ban.viPham.front();
    }
}

} // namespace
} // namespace chan
