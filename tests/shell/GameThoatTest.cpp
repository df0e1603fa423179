// Leaving the table: the first press of back arms the exit and shows the toast; a second press
// while armed leaves for the lobby.

#include "GameBan.h"

namespace chan::test {
namespace {

struct HaiLanBam {
    double cach; // seconds between the presses
    bool thoat;  // the second press leaves the table
};

class GameThoatTest : public GameBan, public ::testing::WithParamInterface<HaiLanBam> {};

TEST_P(GameThoatTest, SecondPressLeavesOnlyWhileArmed) {
    taoBan();
    bam(game->boCuc().btThoat);
    EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT);
    EXPECT_FALSE(daVeSanhCho());

    chay(GetParam().cach);
    bam(game->boCuc().btThoat);
    EXPECT_EQ(daVeSanhCho(), GetParam().thoat);
    if (!GetParam().thoat) {
        // The press started over: toast again, armed again.
        EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT);
        EXPECT_TRUE(game->bThoat);
    }
}

INSTANTIATE_TEST_SUITE_P(Cach, GameThoatTest,
                         ::testing::Values(HaiLanBam{1.0, true}, HaiLanBam{2.9, true},
                                           HaiLanBam{3.1, false}, HaiLanBam{4.0, false}));

class GameThoatMotLanTest : public GameBan {};

TEST_F(GameThoatMotLanTest, ToastLastsTwoSecondsAndTheExitThree) {
    taoBan();
    game->onClickBack();
    chay(1.9);
    EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT);
    chay(0.2);
    EXPECT_EQ(toast(), "");
    EXPECT_TRUE(game->bThoat);
    chay(1.0);
    EXPECT_FALSE(game->bThoat);
}

TEST_F(GameThoatMotLanTest, NewRoundDoesNotLeaveTheExitArmed) {
    // Every round's start cancels the table's calls; the exit's own timer must survive it, or
    // any later single press would leave the table.
    KichBanChia kb;
    kb.cai = 0;
    taoBan(kb);
    ASSERT_EQ(game->nguoiDangDanh(), &game->nguoiChoi());
    game->onClickBack();
    game->onClickNew();
    ASSERT_EQ(game->soVan(), 2);

    chay(Game::THOI_GIAN_THOAT + 0.1);
    EXPECT_FALSE(game->bThoat);
    game->onClickBack();
    EXPECT_FALSE(daVeSanhCho());
    EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT);
}

TEST_F(GameThoatMotLanTest, LeavingGivesTheInterstitialItsChance) {
    taoBan();
    adverts.settle(true); // the deal's interstitial has loaded
    ASSERT_TRUE(quangCao.isShowAds());

    game->onClickBack();
    game->onClickBack();
    EXPECT_EQ(adverts.interstitialShows, 1);
    EXPECT_EQ(quangCao.countToShowInterstitialAd(), 0);
    EXPECT_TRUE(daVeSanhCho());
}

} // namespace
} // namespace chan::test
