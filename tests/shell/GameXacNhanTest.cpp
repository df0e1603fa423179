// Leaving a round in progress asks once: Ctrl+N, Ctrl+Q, closing the window, and the double back
// press while the human's declaration waits. A round that is over goes at once.

#include "GameBan.h"

namespace chan::test {
namespace {

class GameXacNhanTest : public GameBan {
protected:
    bool dangHoi(std::string_view cau) const {
        return game->xacNhan().isShown() && game->xacNhan().cauHoi() == cau;
    }
    // The human has won and the declaration panel waits for him.
    void choXuong() {
        game->ketThucVan().hienKetThucVan(game->nguoiChoi(), {}, nullptr);
        ASSERT_TRUE(game->ketThucVan().chonCuoc.dangXuong());
    }
};

TEST_F(GameXacNhanTest, CtrlNInARoundAsksAndOnlyTheFirstAnswerDeals) {
    taoBan();
    ASSERT_TRUE(game->dangChoiVan());
    EXPECT_TRUE(scene.pressKey("Ctrl+N"));
    EXPECT_TRUE(dangHoi(Game::HOI_VAN_MOI));
    EXPECT_EQ(game->soVan(), 1);

    bam(game->xacNhan().btKhong);
    EXPECT_FALSE(game->xacNhan().isShown());
    EXPECT_EQ(game->soVan(), 1);

    scene.pressKey("Ctrl+N");
    bam(game->xacNhan().btCo);
    EXPECT_FALSE(game->xacNhan().isShown());
    EXPECT_EQ(game->soVan(), 2);
}

TEST_F(GameXacNhanTest, CtrlNAfterTheRoundDealsAtOnce) {
    taoBan();
    game->start(game->Hoa());
    chay(2.0);
    ASSERT_FALSE(game->dangChoiVan());
    scene.pressKey("Ctrl+N");
    EXPECT_FALSE(game->xacNhan().isShown());
    EXPECT_EQ(game->soVan(), 2);
    EXPECT_FALSE(game->cacNutBatDauGame->isShown());
}

// Ctrl+Q and the window's close button take the same path.
struct CachThoat {
    const char* ten;
    bool dongCuaSo; // the window's close button, else Ctrl+Q
};

class GameThoatXacNhanTest : public GameXacNhanTest,
                             public ::testing::WithParamInterface<CachThoat> {
protected:
    void thoat() {
        if (GetParam().dongCuaSo) {
            host.screens().pressClose();
        } else {
            scene.pressKey("Ctrl+Q");
        }
    }
};

TEST_P(GameThoatXacNhanTest, QuittingARoundAsksOnceAndASecondRequestQuits) {
    taoBan();
    host.screens().setCloseHandler([this] { game->yeuCauThoat(); });
    thoat();
    EXPECT_TRUE(dangHoi(Game::HOI_THOAT));
    EXPECT_FALSE(host.screens().quitRequested());
    bam(game->xacNhan().btKhong);
    EXPECT_FALSE(host.screens().quitRequested());

    thoat();
    thoat(); // closing twice is an answer
    EXPECT_TRUE(host.screens().quitRequested());
}

TEST_P(GameThoatXacNhanTest, QuittingAfterTheRoundDoesNotAsk) {
    taoBan();
    host.screens().setCloseHandler([this] { game->yeuCauThoat(); });
    game->start(game->Hoa());
    chay(2.0);
    thoat();
    EXPECT_FALSE(game->xacNhan().isShown());
    EXPECT_TRUE(host.screens().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Cach, GameThoatXacNhanTest,
                         ::testing::Values(CachThoat{"CtrlQ", false}, CachThoat{"DongCuaSo", true}),
                         [](const auto& info) { return std::string(info.param.ten); });

TEST_F(GameXacNhanTest, BackTwiceDuringTheDeclarationAsksBeforeLeaving) {
    taoBan();
    choXuong();
    game->onClickBack();
    EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT) << "the first press keeps its toast";
    game->onClickBack();
    EXPECT_TRUE(dangHoi(Game::HOI_ROI_BAN));
    EXPECT_FALSE(daVeSanhCho());

    game->onClickBack(); // back answers no
    EXPECT_FALSE(game->xacNhan().isShown());
    EXPECT_FALSE(daVeSanhCho());

    game->onClickBack();
    game->onClickBack();
    bam(game->xacNhan().btCo);
    EXPECT_TRUE(daVeSanhCho());
}

TEST_F(GameXacNhanTest, TheRulesButtonOpensTheRulesAndBackClosesThemWithoutArmingTheExit) {
    taoBan();
    bam(game->boCuc().btHuongDan);
    EXPECT_TRUE(game->huongDan().isShown());
    game->onClickBack();
    EXPECT_FALSE(game->huongDan().isShown());
    EXPECT_FALSE(game->bThoat);
    EXPECT_EQ(toast(), "");
}

TEST_F(GameXacNhanTest, TheQuestionShieldsTheTableUnderIt) {
    taoBan();
    scene.pressKey("Ctrl+Q");
    const platform::Vec2 thoat = game->boCuc().btThoat->worldPosition();
    EXPECT_EQ(scene.buttonAt(thoat), game->xacNhan().nen.get());
}

} // namespace
} // namespace chan::test
