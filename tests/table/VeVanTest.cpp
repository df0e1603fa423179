// The card views follow the round's model: moves made on the model alone, with no seat or
// table step, leave every view where the model says its card is.

#include "BanThu.h"
#include "table/BatBienBan.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace chan::thu {
namespace {

bool trongHang(const DanhSachBai& hang, const Bai* view) {
    const std::vector<Bai*> ds = hang.ListBai();
    return view && std::find(ds.begin(), ds.end(), view) != ds.end() && view->parent() == &hang;
}

// Chánh Tổng (a computer: his hand has no views) holds 4v and 7s, Tri Huyện 4v, the human
// deals; the moves below are made on the model only.
class VeVanTest : public ::testing::Test {
protected:
    VeVanTest() { t.moBan(keBai(0, {"", "4v 7s", "4v 9n", ""}, "8n")); }

    std::vector<std::string> loiView() const { return BatBienBan::kiemTraView(*t.ban); }

    BanThu t{TuyChonBan{.cachAn = KHONG_AN}};
    PhongChoi& p = t.p();
    Van& van = t.p().van;
};

TEST_F(VeVanTest, ADiscardFromAHiddenHandGetsAViewAtTheEndOfTheSeatsRow) {
    Card* bai = t.trongTay(p.may1(), "7s");
    ASSERT_EQ(p.viewCua(bai), nullptr) << "a computer's hand shows no views";
    van.danh(1, bai);
    van.hienThem(1, bai);
    Bai* view = p.viewCua(bai);
    ASSERT_TRUE(trongHang(*p.may1().dsBaiDanh, view));
    EXPECT_EQ(p.may1().dsBaiDanh->ListBai().back(), view);
    EXPECT_FLOAT_EQ(view->scale().x, Bai::SCALE_MAY_CHON);
    EXPECT_EQ(loiView(), std::vector<std::string>{});
}

TEST_F(VeVanTest, ADrawShowsTheCardMarkedDrawnAndTheEarlierOfferShrinksBack) {
    Card* danh = t.trongTay(p.may1(), "7s");
    van.danh(1, danh);
    van.hienThem(1, danh);
    van.baiCuaTren = danh;
    Card* boc = van.boc(2, p.bobai());
    ASSERT_NE(boc, nullptr);
    EXPECT_TRUE(boc->cungGiaTri(bai("8n")));
    Bai* view = p.viewCua(boc);
    ASSERT_TRUE(trongHang(*p.may2().dsBaiDanh, view));
    ASSERT_NE(view->sBoc(), nullptr);
    EXPECT_TRUE(view->sBoc()->isShownInTree());
    EXPECT_FLOAT_EQ(view->scale().x, Bai::SCALE_MAY_CHON);
    EXPECT_FLOAT_EQ(p.viewCua(danh)->scale().x, Bai::SCALE_MAY);
    EXPECT_EQ(loiView(), std::vector<std::string>{});
}

// The taken card leaves the row it lay in for the taker's top row, the hand card its bottom
// row, whether the card lay in the taker's own row (a draw) or the upper seat's (a discard).
TEST_F(VeVanTest, ATakeMovesBothViewsIntoTheTakersRows) {
    for (bool tuBoc : {false, true}) {
        SCOPED_TRACE(tuBoc ? "its own drawn card" : "the upper seat's discard");
        BanThu b{TuyChonBan{.cachAn = KHONG_AN}};
        b.moBan(keBai(0, {"", "4v 7s", "4v 8n", ""}, "8n"));
        PhongChoi& ban = b.p();
        Card* moi = nullptr;
        if (tuBoc) {
            moi = ban.van.boc(2, ban.bobai());
        } else {
            moi = b.trongTay(ban.may1(), "4v");
            ban.van.danh(1, moi);
            ban.van.hienThem(1, moi);
        }
        ASSERT_NE(moi, nullptr);
        DanhSachBai& nguon = tuBoc ? *ban.may2().dsBaiDanh : *ban.may1().dsBaiDanh;
        ASSERT_TRUE(trongHang(nguon, ban.viewCua(moi)));
        Card* tay = b.trongTay(ban.may2(), tuBoc ? "8n" : "4v");

        ban.van.an(2, tay, moi);

        DanhSachChanCa& an = *ban.may2().dsBaiAn;
        EXPECT_TRUE(trongHang(an.danhSachTren(), ban.viewCua(moi)));
        EXPECT_TRUE(trongHang(an.danhSachDuoi(), ban.viewCua(tay)));
        EXPECT_FALSE(trongHang(nguon, ban.viewCua(moi))) << "the row it lay in lists it no more";
        EXPECT_FLOAT_EQ(ban.viewCua(moi)->scale().x, Bai::SCALE_MAY);
        EXPECT_EQ(BatBienBan::kiemTraView(ban), std::vector<std::string>{});
    }
}

TEST_F(VeVanTest, AClaimPairsTheClaimedCardWithACopyAndTheOtherTwoCopies) {
    BanThu b{TuyChonBan{.cachAn = KHONG_AN}};
    b.moBan(keBai(0, {"", "6n", "6n 6n 6n", ""}));
    PhongChoi& ban = b.p();
    Card* moi = b.trongTay(ban.may1(), "6n");
    ban.van.danh(1, moi);
    ban.van.hienThem(1, moi);
    std::array<Card*, 3> ba{};
    std::size_t n = 0;
    for (Card* c : ban.may2().lBaiTrenTay) {
        if (c->cungGiaTri(*moi)) {
            ba[n++] = c;
        }
    }
    ASSERT_EQ(n, 3U);

    ban.van.chiu(2, moi, ba);

    DanhSachChanCa& an = *ban.may2().dsBaiAn;
    const std::vector<Bai*> tren = an.danhSachTren().ListBai();
    const std::vector<Bai*> duoi = an.danhSachDuoi().ListBai();
    ASSERT_EQ(tren.size(), 2U);
    ASSERT_EQ(duoi.size(), 2U);
    EXPECT_EQ(tren[0], ban.viewCua(moi));
    EXPECT_EQ(duoi[0], ban.viewCua(ba[0]));
    EXPECT_EQ(tren[1], ban.viewCua(ba[2]));
    EXPECT_EQ(duoi[1], ban.viewCua(ba[1]));
    EXPECT_TRUE(ban.may1().dsBaiDanh->ListBai().empty());
    EXPECT_EQ(BatBienBan::kiemTraView(ban), std::vector<std::string>{});
}

// A return discard waits for its own event, then lies in the row the event names.
TEST_F(VeVanTest, AReturnDiscardGoesToTheRowItsEventNames) {
    van.chuyen(GiaiDoan::NoTraCua);
    Card* bai = t.trongTay(p.may1(), "7s");
    van.danh(1, bai);
    Bai* view = p.viewCua(bai);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(trongHang(*p.may1().dsBaiDanh, view)) << "not placed before its event";
    van.hienThem(3, bai);
    van.phat({.loai = SuKienVan::Loai::TraCua, .cho = 1, .bai = {bai}, .toi = 3});
    EXPECT_TRUE(trongHang(*p.may3().dsBaiDanh, view));
    EXPECT_EQ(loiView(), std::vector<std::string>{});
}

} // namespace
} // namespace chan::thu

namespace chan::thu {
namespace {

// A round's card views are kept for the next one: its cards get them, each the same as a new
// view (checked by the table's own view check in this build), and the last round's handles
// read empty.
TEST(VeVanKeep, TheNextRoundsCardsGetTheLastRoundsViews) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    auto soHien = [&p] {
        std::size_t n = 0;
        for (const CuaCho& cua : p.van.cho) {
            n += cua.hien.size();
        }
        return n;
    };
    ASSERT_TRUE(t.chayDenKhi([&] { return soHien() >= 6; }, 1000.0));
    std::vector<const Bai*> cu;
    std::vector<platform::Ref<Bai>> handles;
    for (int i = 0; i < 4; ++i) {
        for (Bai* view : p.choNgoi(i).dsBaiDanh->ListBai()) {
            cu.push_back(view);
            handles.emplace_back(*view);
        }
    }
    ASSERT_GE(cu.size(), 4U);

    t.vanMoi(keBai(0, {}));
    EXPECT_EQ(p.veVan().soViewCat(), cu.size());
    for (const auto& h : handles) {
        EXPECT_FALSE(h) << "a handle of the last round";
    }
    ASSERT_TRUE(t.chayDenKhi([&] { return p.veVan().soViewCat() == 0; }, 1000.0));
    std::size_t dungLai = 0;
    for (int i = 0; i < 4; ++i) {
        const CuaCho& cua = p.van.cho[static_cast<std::size_t>(i)];
        for (const DsBai* ds : {&cua.tay, &cua.an, &cua.hien}) {
            for (const Card* card : *ds) {
                const Bai* view = p.viewCua(card);
                dungLai += view && std::find(cu.begin(), cu.end(), view) != cu.end() ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(dungLai, cu.size()) << "every kept view shows a card of the new round";
    EXPECT_EQ(t.viPham, std::vector<std::string>{});
}

} // namespace
} // namespace chan::thu
