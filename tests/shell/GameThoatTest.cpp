// Leaving the table: the first press of back arms the exit and shows the toast; a second press
// while armed leaves for the lobby.

#include "GameBan.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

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

// The back key closes the open panels one press each, topmost first, and only then counts
// toward leaving the table.
TEST_F(GameThoatMotLanTest, TheBackKeyClosesTheTopmostPanelFirst) {
    struct Panel {
        std::function<void(Game&)> mo;
        std::function<bool(Game&)> dangMo;
    };
    const std::map<std::string, Panel> panels = {
        {"settings",
         {[](Game& g) { g.onClickCaiDat(); }, [](Game& g) { return g.caiDat().isShown(); }}},
        {"combinations",
         {[](Game& g) { g.onClickDsCuoc(); }, [](Game& g) { return g.goDsCuoc->isShown(); }}},
        {"rules",
         {[](Game& g) { g.onClickHuongDan(); }, [](Game& g) { return g.huongDan().isShown(); }}},
        {"question",
         {[](Game& g) { g.phimVanMoi(); }, [](Game& g) { return g.xacNhan().isShown(); }}},
        {"log", {[](Game& g) { g.onClickNhatKy(); }, [](Game& g) { return g.nhatKy().isShown(); }}},
    };
    // Opened in this order; closed from the last (the topmost) back.
    const std::vector<std::vector<std::string>> cac = {
        {},
        {"settings"},
        {"combinations"},
        {"combinations", "settings"},
        {"settings", "rules"},
        {"combinations", "settings", "question"},
        {"log"},
        {"combinations", "settings", "log"},
        {"settings", "log", "rules"},
    };
    for (const std::vector<std::string>& mo : cac) {
        SCOPED_TRACE(testing::PrintToString(mo));
        taoBan();
        for (const std::string& ten : mo) {
            panels.at(ten).mo(*game);
        }
        for (std::size_t n = mo.size(); n > 0; --n) {
            game->phimBack();
            for (std::size_t k = 0; k < mo.size(); ++k) {
                EXPECT_EQ(panels.at(mo[k]).dangMo(*game), k + 1 < n) << mo[k] << " after a press";
            }
            EXPECT_FALSE(game->bThoat) << "closing a panel does not count toward leaving";
        }
        game->phimBack();
        EXPECT_TRUE(game->bThoat);
        EXPECT_EQ(toast(), Game::NHAN_LAI_DE_THOAT);
        EXPECT_FALSE(daVeSanhCho());
    }
}

} // namespace
} // namespace chan::test
