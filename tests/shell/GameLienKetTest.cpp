// The menu's links (feedback e-mail, app store page, social page) and its two panels (winning
// combinations, settings) with the banners they ask for.

#include "GameBan.h"
#include "shell/LienKet.h"

namespace chan::test {
namespace {

// Drives a game built by taoBan through its buttons or its click handlers, then reads what came
// out of it: the addresses recorded by `lienKet`, the banner calls counted by `adverts`, and which
// panel is shown. Where a test needs another platform, version or address, it changes `app` or
// `diaChi` before taoBan. The expected links are put together from that same `diaChi`, so no
// address is written out here.
constexpr std::string_view THAN =
    "&body=(Để tiện việc sửa lỗi, bạn mô tả lỗi rõ ràng, có ảnh chụp màn hình thì càng tốt)";

struct NenTangGopY {
    ThongTinApp::NenTang nenTang;
    const char* phienBan;
    std::string tieuDe;
};

class GameGopYTest : public GameBan, public ::testing::WithParamInterface<NenTangGopY> {};

TEST_P(GameGopYTest, FeedbackLinkIsBuiltExactly) {
    app = {GetParam().nenTang, GetParam().phienBan};
    taoBan(false);
    game->onClickGopY();
    // Stops the test when nothing was opened, as the next check indexes the first entry.
    ASSERT_EQ(lienKet.opened().size(), 1u);
    EXPECT_EQ(lienKet.opened()[0],
              "mailto:" + diaChi.emailGopY + GetParam().tieuDe + std::string(THAN));
    EXPECT_TRUE(lienKet.refused().empty());
}

INSTANTIATE_TEST_SUITE_P(
    NenTang, GameGopYTest,
    ::testing::Values(
        // The platform and the version run together.
        NenTangGopY{ThongTinApp::NenTang::Android, "1.5", "?subject=Góp ý game Chắn Android1.5"},
        NenTangGopY{ThongTinApp::NenTang::IOS, "2.0.1", "?subject=Góp ý game Chắn IOS2.0.1"},
        NenTangGopY{ThongTinApp::NenTang::Khac, "0.1.0", "?subject=Góp ý game Chắn 0.1.0"}));

class GameMenuTest : public GameBan {};

TEST_F(GameMenuTest, RatingAndSocialPageOpenTheirSettings) {
    taoBan();
    game->onClickBinhChon();
    game->onFeed();
    EXPECT_EQ(lienKet.opened(),
              (std::vector<std::string>{diaChi.trangCuaHang, diaChi.trangMangXaHoi}));
    // The social page's button shows the settings panel too.
    EXPECT_TRUE(game->caiDat().isShown());
}

TEST_F(GameMenuTest, LinkButtonsOfTheSettingsPanelAreBound) {
    taoBan();
    bam(game->boCuc().btCaiDat);
    bam(game->boCuc().btGopY);
    bam(game->boCuc().btBinhChon);
    bam(game->boCuc().btTrangMang);
    ASSERT_EQ(lienKet.opened().size(), 3u);
    // rfind from position 0 gives 0 only for a string that begins with "mailto:"; the whole link
    // is compared in FeedbackLinkIsBuiltExactly.
    EXPECT_EQ(lienKet.opened()[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(lienKet.opened()[1], diaChi.trangCuaHang);
    EXPECT_EQ(lienKet.opened()[2], diaChi.trangMangXaHoi);
}

TEST_F(GameMenuTest, UnsetAddressSaysSoAndOpensNothing) {
    // Each button alone unset: the toast for it, and the others still open.
    const std::vector<std::string LienKet::*> truong = {&LienKet::emailGopY, &LienKet::trangCuaHang,
                                                        &LienKet::trangMangXaHoi};
    // In the same order as `truong`, but each pass presses all three, so the checks count results
    // and don't rest on the pairing.
    const std::vector<void (Game::*)()> nut = {&Game::onClickGopY, &Game::onClickBinhChon,
                                               &Game::onFeed};
    for (std::size_t i = 0; i < truong.size(); ++i) {
        SCOPED_TRACE(i);
        // Kept whole and put back at the end of the pass, so that pass i has just field i empty.
        LienKet day = diaChi;
        diaChi.*truong[i] = "";
        game.reset();
        taoBan(false);
        for (auto n : nut) {
            (game.get()->*n)();
        }
        EXPECT_EQ(lienKet.opened().size(), 2u);
        EXPECT_TRUE(lienKet.refused().empty());
        // With i = 0 the feedback press comes first, so its toast text must also outlast the two
        // links that open after it.
        EXPECT_EQ(game->thongBao->text(), LienKet::CHUA_CO_DIA_CHI);
        // Empties the recorder; otherwise the second pass would count 4 opened links instead of 2.
        lienKet = {};
        diaChi = day;
    }
}

TEST_F(GameMenuTest, CombinationsButtonTogglesThePanelAndItsBanner) {
    taoBan();
    bam(game->btDsCuoc);
    EXPECT_TRUE(game->goDsCuoc->isShown());
    EXPECT_EQ(adverts.bannerRequests, 1);
    EXPECT_EQ(adverts.bannerPlace, platform::Adverts::BannerPlace::Top);
    EXPECT_EQ(adverts.bannerShows, 1);
    // Compared as a difference, because building the table already hides the banner once.
    const int anTruoc = adverts.bannerHides;

    bam(game->btDsCuoc);
    EXPECT_FALSE(game->goDsCuoc->isShown());
    EXPECT_EQ(adverts.bannerHides, anTruoc + 1);
    // Closing asks for no further banner: the count is still that of the opening.
    EXPECT_EQ(adverts.bannerRequests, 1);
}

// Unlike a second press of the menu button, the panel's own close button adds no hide call.
TEST_F(GameMenuTest, ClosingTheCombinationsLeavesTheBanner) {
    taoBan();
    game->onClickDsCuoc();
    const int anTruoc = adverts.bannerHides;
    bam(game->boCuc().btDongDsCuoc);
    EXPECT_FALSE(game->goDsCuoc->isShown());
    EXPECT_EQ(adverts.bannerHides, anTruoc);
}

TEST_F(GameMenuTest, EachOpeningOfTheSettingsAsksForANewBanner) {
    taoBan();
    bam(game->boCuc().btCaiDat);
    game->caiDat().close();
    bam(game->boCuc().btCaiDat);
    EXPECT_EQ(adverts.bannerRequests, 2);
    EXPECT_EQ(adverts.bannerShows, 2);
    EXPECT_TRUE(game->caiDat().isShown());
}

TEST_F(GameMenuTest, TableScreenStartsWithTheBannerHidden) {
    adverts.requestBanner("lobby", platform::Adverts::BannerPlace::Top); // the lobby's
    taoBan();
    EXPECT_EQ(adverts.bannerHides, 1);
}

} // namespace
} // namespace chan::test
