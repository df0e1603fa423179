#include "views/DanhSachBai.h"

#include "BaiThu.h"
#include "platform/Ref.h"
#include "views/DanhSachChanCa.h"
#include "views/MauBai.h"

#include <gtest/gtest.h>
#include <vector>

namespace chan::test {
namespace {

std::vector<int> depths(const DanhSachBai& row) {
    std::vector<int> ds;
    for (const Bai* bai : row.ListBai()) {
        ds.push_back(bai->Depth());
    }
    return ds;
}

class DanhSachBaiTest : public ::testing::Test {
protected:
    CanhBai canh;
    DanhSachBai& row = canh.scene.root().addChild<DanhSachBai>("row");
    DanhSachBai& row2 = canh.scene.root().addChild<DanhSachBai>("row2");
};

TEST_F(DanhSachBaiTest, AddingWithUpdateStepsBaseDepthsByEight) {
    row.DEPTH(10);
    const auto bai = canh.themVao(row, "V2 N5 S9");
    EXPECT_EQ(depths(row), (std::vector<int>{10, 18, 26}));
    EXPECT_EQ(bai[2]->sNen()->depth(), 27);
    EXPECT_EQ(bai[2]->sBoc()->depth(), 32); // below the next card's face (34 + 1)
}

// Every part of every card of a row stands at its card's depth plus its own level, whichever
// cards moved: the ones whose depth stayed are passed by, the rest laid out again.
TEST_F(DanhSachBaiTest, EveryPartFollowsItsCardsDepthAsCardsComeAndGo) {
    row.DEPTH(10);
    row2.DEPTH(60);
    const auto bai = canh.themVao(row, "V2 N5 S9 V7");
    bai[3]->goiY(true);
    row.loaiBai(*bai[0]);        // the rest move down
    row2.themBai(*bai[0], true); // and it lands at another row's depth
    row.capNhatDepth(0);
    row.themBai(*bai[2], true); // to the end of its own row: those after it move up
    for (const DanhSachBai* hang : {&row, &row2}) {
        int depth = hang == &row ? 10 : 60;
        for (Bai* b : hang->ListBai()) {
            SCOPED_TRACE(viet(std::vector<Bai*>{b}));
            EXPECT_EQ(b->Depth(), depth);
            EXPECT_EQ(b->sNen()->depth(), depth + Bai::DEPTH_NEN);
            EXPECT_EQ(b->sAnh()->depth(), depth + Bai::DEPTH_ANH);
            EXPECT_EQ(b->sBoc()->depth(), depth + Bai::DEPTH_BOC);
            for (const DauGiatri* dau : {b->tren(), b->duoi()}) {
                EXPECT_EQ(dau->sAn()->depth(), depth + DauGiatri::DEPTH_AN);
                EXPECT_EQ(dau->sChat()->depth(), depth + DauGiatri::DEPTH_CHAT);
                EXPECT_EQ(dau->sSo()->depth(), depth + DauGiatri::DEPTH_SO);
            }
            depth += Bai::SO_CON;
        }
    }
    EXPECT_EQ(viet(row.ListBai()), "N5 V7 S9");
}

TEST_F(DanhSachBaiTest, AddingWithoutUpdateLeavesDepthsUntilTheListIsDone) {
    row.DEPTH(10);
    Bai& a = canh.bai("V2");
    Bai& b = canh.bai("V3");
    row.themBai(a, false);
    row.themBai(b, false);
    EXPECT_EQ(depths(row), (std::vector<int>{0, 0}));

    row2.DEPTH(40);
    row2.themDsBai({&b, &a});
    EXPECT_EQ(depths(row2), (std::vector<int>{40, 48}));
}

TEST_F(DanhSachBaiTest, AddingAdoptsTheViewAndLaysTheGridOut) {
    row.setCellSize(64, 200);
    auto& elsewhere = canh.scene.root().addChild<platform::Node>();
    Bai& a = canh.bai("V2", &elsewhere);
    Bai& b = canh.bai("V3", &elsewhere);
    row.themBai(a, true);
    row.themBai(b, true);
    EXPECT_EQ(a.parent(), &row);
    EXPECT_EQ(b.parent(), &row);
    EXPECT_EQ(elsewhere.childCount(), 0u);
    EXPECT_EQ(a.position(), (platform::Vec2{0, 0}));
    EXPECT_EQ(b.position(), (platform::Vec2{64, 0}));
}

TEST_F(DanhSachBaiTest, AViewTakenFromATurnedRowLiesSquareWithItsNewRow) {
    // A side seat's rows are turned; a card taken from one, squared with the screen on the way
    // as the table does, must not lie across the row it joins.
    row.setRotation(-90.0f);
    row2.setRotation(90.0f);
    Bai& a = *canh.themVao(row, "V2").front();
    a.reSet();
    row2.themBai(a, true);
    EXPECT_FLOAT_EQ(a.rotation(), 0.0f);
    EXPECT_FLOAT_EQ(a.worldRotation(), 90.0f);
    canh.scene.root().addChild<DanhSachBai>("row3").themBai(a, true);
    EXPECT_FLOAT_EQ(a.worldRotation(), 0.0f);
}

TEST_F(DanhSachBaiTest, AddingAListedViewAgainMovesItToTheEnd) {
    const auto bai = canh.themVao(row, "V2 N5");
    row.themBai(*bai[0], true);
    EXPECT_EQ(viet(row.ListBai()), "N5 V2");
    EXPECT_EQ(depths(row), (std::vector<int>{0, 8}));
}

TEST_F(DanhSachBaiTest, ARemovedViewIsShownUntilAnotherRowAdoptsIt) {
    const auto bai = canh.themVao(row, "V2 N5 S9");
    row.loaiBai(*bai[1]);
    EXPECT_EQ(viet(row.ListBai()), "V2 S9");
    EXPECT_EQ(viet(row.ListBaiDangHien()), "V2 N5 S9");

    row2.themBai(*bai[1], true);
    EXPECT_EQ(viet(row.ListBaiDangHien()), "V2 S9");
    EXPECT_EQ(viet(row2.ListBaiDangHien()), "N5");
}

TEST_F(DanhSachBaiTest, ShownCardsFollowTheChildOrderNotTheList) {
    const auto bai = canh.themVao(row, "V2 N5 S9");
    row.loaiBai(*bai[0]);
    row.themBai(*bai[0], true); // listed last; adopting again also moves it last among children
    row.loaiBai(*bai[2]);
    EXPECT_EQ(viet(row.ListBai()), "N5 V2");
    EXPECT_EQ(viet(row.ListBaiDangHien()), "N5 S9 V2");
}

TEST_F(DanhSachBaiTest, EmptyingDestroysEveryChildListedOrNot) {
    const auto bai = canh.themVao(row, "V2 N5 S9");
    row.loaiBai(*bai[1]);
    canh.bai("C", &row); // a child never listed
    bai[0]->onClick();
    std::vector<platform::Ref<Bai>> refs;
    for (platform::Node* con : row.children()) {
        refs.emplace_back(dynamic_cast<Bai*>(con));
    }
    ASSERT_EQ(refs.size(), 4u);

    row.xoaHetBai();
    canh.scene.collectGarbage();
    for (const auto& ref : refs) {
        EXPECT_FALSE(ref);
    }
    EXPECT_EQ(row.childCount(), 0u);
    EXPECT_TRUE(row.ListBai().empty());
    EXPECT_TRUE(row.ListBaiDangHien().empty());
    EXPECT_EQ(row.BaiDuocChon(), nullptr);
    EXPECT_FALSE(row.isDestroyed());
}

TEST_F(DanhSachBaiTest, ViewsDestroyedElsewhereDropOutOfTheList) {
    row.DEPTH(5);
    const auto bai = canh.themVao(row, "V2 N5 S9");
    row.loaiBai(*bai[1]);
    row2.themBai(*bai[1], true);
    row.themBai(*bai[1], false); // listed in row, a child of row again
    row2.themBai(*bai[1], true); // adopted by row2 but still listed in row
    row2.xoaHetBai();
    canh.scene.collectGarbage();

    EXPECT_EQ(viet(row.ListBai()), "V2 S9");
    row.capNhatDepth(0);
    EXPECT_EQ(depths(row), (std::vector<int>{5, 13}));
}

TEST_F(DanhSachBaiTest, ADestroyedViewIsNeitherListedNorSelected) {
    Bai& bai = canh.bai("V2");
    bai.destroy(); // still in memory until the scene's safe point
    row.themBai(bai, true);
    row.BaiDuocChon(&bai);
    EXPECT_TRUE(row.ListBai().empty());
    EXPECT_EQ(row.BaiDuocChon(), nullptr);
    EXPECT_EQ(row.childCount(), 0u);
}

TEST_F(DanhSachBaiTest, TakingTheSelectedViewOffTheListClearsTheSelection) {
    const auto bai = canh.themVao(row, "V2 N5");
    bai[1]->onClick();
    ASSERT_EQ(row.BaiDuocChon(), bai[1]);
    row.loaiBai(*bai[0]);
    EXPECT_EQ(row.BaiDuocChon(), bai[1]);
    row.loaiBai(*bai[1]);
    EXPECT_EQ(row.BaiDuocChon(), nullptr);
}

TEST_F(DanhSachBaiTest, RemovingAViewThatIsNotListedChangesNothing) {
    canh.themVao(row, "V2 N5");
    Bai& stranger = canh.bai("S9");
    row.loaiBai(stranger);
    EXPECT_EQ(viet(row.ListBai()), "V2 N5");
    EXPECT_EQ(stranger.parent(), &canh.scene.root());
}

TEST_F(DanhSachBaiTest, HuyChonDropsEveryCardButTheOneKept) {
    const auto bai = canh.themVao(row, "V2 N5 S9");
    for (Bai* b : bai) {
        b->setNenY(Bai::BAI_CAO_CHON);
    }
    row.huyChon(bai[1]);
    EXPECT_EQ(bai[0]->nenY(), Bai::BAI_CAO);
    EXPECT_EQ(bai[1]->nenY(), Bai::BAI_CAO_CHON);
    EXPECT_EQ(bai[2]->nenY(), Bai::BAI_CAO);
}

TEST_F(DanhSachBaiTest, ShowListWritesRankAndSuit) {
    canh.themVao(row, "S5 V9");
    EXPECT_EQ(row.ShowList(), "5-2,9-0,");
}

class DanhSachChanCaTest : public ::testing::Test {
protected:
    CanhBai canh;
    DanhSachChanCa& an = canh.scene.root().addChild<DanhSachChanCa>("an");
    Bai::Mau mau = &MauBai::tao;

    void SetUp() override {
        an.danhSachTren().DEPTH(10);
        an.danhSachDuoi().DEPTH(10);
    }
};

TEST_F(DanhSachChanCaTest, TheSecondCardGoesOnTopAndTheBottomRowIsDrawnOver) {
    Bai& tay1 = canh.bai("V7");
    Bai& ban1 = canh.bai("S7");
    Bai& tay2 = canh.bai("N3");
    Bai& ban2 = canh.bai("N3");
    an.themBai(tay1, ban1);
    an.themBai(tay2, ban2);

    EXPECT_EQ(an.danhSachTren().ListBai(), (std::vector<Bai*>{&ban1, &ban2}));
    EXPECT_EQ(an.danhSachDuoi().ListBai(), (std::vector<Bai*>{&tay1, &tay2}));
    EXPECT_EQ(depths(an.danhSachTren()), (std::vector<int>{10, 18}));
    EXPECT_EQ(depths(an.danhSachDuoi()), (std::vector<int>{110, 118}));
    EXPECT_EQ(ban1.parent(), &an.danhSachTren());
    EXPECT_EQ(tay1.parent(), &an.danhSachDuoi());
}

TEST_F(DanhSachChanCaTest, CardsGivenAsRecordsGetNewViewsBoundToNoRow) {
    Card& tay = canh.quan("V8");
    Card& ban = canh.quan("N8");
    an.themBai(tay, ban, mau);

    const auto tren = an.danhSachTren().ListBai();
    const auto duoi = an.danhSachDuoi().ListBai();
    ASSERT_EQ(tren.size(), 1u);
    ASSERT_EQ(duoi.size(), 1u);
    EXPECT_EQ(tren[0]->card(), &ban);
    EXPECT_EQ(duoi[0]->card(), &tay);
    EXPECT_EQ(tren[0]->parent(), &an.danhSachTren());
    EXPECT_EQ(duoi[0]->parent(), &an.danhSachDuoi());
    EXPECT_EQ(tren[0]->danhSach(), nullptr);
    EXPECT_EQ(duoi[0]->Depth(), 110);
    EXPECT_TRUE(duoi[0]->tren()->An()); // Vạn 8 is red
}

TEST_F(DanhSachChanCaTest, EmptyingDestroysTheViewsOfBothRows) {
    Card& c = canh.quan("S4");
    an.themBai(c, c, mau);
    platform::Ref<Bai> tren(an.danhSachTren().ListBai().front());
    platform::Ref<Bai> duoi(an.danhSachDuoi().ListBai().front());
    an.xoaHetBai();
    EXPECT_FALSE(tren);
    EXPECT_FALSE(duoi);
    EXPECT_EQ(an.danhSachTren().childCount() + an.danhSachDuoi().childCount(), 0u);
}

} // namespace
} // namespace chan::test
