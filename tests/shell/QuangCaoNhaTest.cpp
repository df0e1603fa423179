// House adverts: the document fetched and cached with its pictures, banners and interstitials
// drawn in the scene and tappable, offline play from the cache, and every bad document,
// link and picture left out with a log line.

#include "shell/QuangCaoNha.h"

#include "AnhGia.h"
#include "platform/Base64.h"
#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/OfflineHttp.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedHttp.h"
#include "shell/loadAndCacheImage.h"

#include <gtest/gtest.h>

namespace chan::test {
namespace {

constexpr const char* TAI_LIEU = "https://example.invalid/adverts.conf";
constexpr const char* ANH_1 = "https://example.invalid/b1.png";
constexpr const char* ANH_2 = "https://example.invalid/i1.png";
const std::string DOC = std::string("banner.1.picture = ") + ANH_1 +
                        "\nbanner.1.link = https://example.invalid/page\n"
                        "banner.1.text = Trang nhà\n"
                        "interstitial.1.picture = " +
                        ANH_2 +
                        "\ninterstitial.1.link = mailto:hi@example.invalid\n"
                        "promotion.picture = https://example.invalid/p.png\n"
                        "promotion.link = https://example.invalid/game\n"
                        "promotion.text = Chơi thử\n";

class QuangCaoNhaTest : public ::testing::Test {
protected:
    QuangCaoNha::DichVu dichVu(platform::Http& h) {
        return {scheduler, store, h, anhGia, log, moLienKet};
    }
    // A network with the document and both pictures answered, settled.
    std::unique_ptr<QuangCaoNha> taiXong() {
        http.answer(TAI_LIEU, 200, DOC);
        http.answer(ANH_1, 200, "PIC200x50");
        http.answer(ANH_2, 200, "PIC400x300");
        auto q = std::make_unique<QuangCaoNha>(dichVu(http), TAI_LIEU);
        scheduler.frame();
        q->attach(scene.root(), {1280.0f, 720.0f});
        return q;
    }

    platform::Scheduler scheduler;
    platform::MemoryStore store;
    platform::ScriptedHttp http;
    AnhGia anhGia;
    platform::MemoryLog log;
    platform::RecordingUrlOpener moLienKet;
    platform::Scene scene;
};

TEST_F(QuangCaoNhaTest, NoAddressShowsAndFetchesNothing) {
    QuangCaoNha q(dichVu(http), "");
    q.attach(scene.root(), {1280.0f, 720.0f});
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_FALSE(q.hasBanner());
    std::optional<bool> loaded;
    q.loadInterstitial("unit", [&](bool ok) { loaded = ok; });
    scheduler.advance(0.0);
    EXPECT_EQ(loaded, false);
    q.showInterstitial();
    EXPECT_FALSE(q.banner());
    EXPECT_FALSE(q.quangCao());
    EXPECT_TRUE(http.requested().empty());
    EXPECT_FALSE(q.promotion());
}

TEST_F(QuangCaoNhaTest, FetchesTheDocumentAndItsPicturesOnlyAndCachesThem) {
    auto q = taiXong();
    EXPECT_EQ(http.requested(), (std::vector<std::string>{TAI_LIEU, ANH_1, ANH_2}));
    EXPECT_EQ(store.getText(QuangCaoNha::KEY_TAI_LIEU, ""), DOC);
    EXPECT_FALSE(store.getText(loadAndCacheImage::getHashSha256(ANH_1), "").empty());
    ASSERT_TRUE(q->promotion());
    EXPECT_EQ(q->promotion()->text, "Chơi thử");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(QuangCaoNhaTest, BannerIsATappableStripAtTheTopOrBottom) {
    auto q = taiXong();
    q->requestBanner("unit", platform::Adverts::BannerPlace::Top);
    EXPECT_TRUE(q->hasBanner());
    EXPECT_FALSE(q->banner()); // not shown yet
    q->showBanner();
    ASSERT_TRUE(q->banner());
    EXPECT_FLOAT_EQ(q->banner()->position().y, 360.0f - QuangCaoNha::CAO_BANNER / 2);
    scene.tap(q->banner()->worldPosition());
    EXPECT_EQ(moLienKet.opened(), std::vector<std::string>{"https://example.invalid/page"});

    // A new request destroys the old banner.
    q->requestBanner("unit", platform::Adverts::BannerPlace::Bottom);
    EXPECT_FALSE(q->banner());
    q->showBanner();
    ASSERT_TRUE(q->banner());
    EXPECT_LT(q->banner()->position().y, 0.0f);
    q->hideBanner();
    EXPECT_FALSE(q->banner());
    EXPECT_TRUE(q->hasBanner());
}

TEST_F(QuangCaoNhaTest, InterstitialShowsUntilClosedAndFollowsTheScreen) {
    auto q = taiXong();
    std::optional<bool> loaded;
    q->loadInterstitial("unit", [&](bool ok) { loaded = ok; });
    EXPECT_FALSE(loaded);
    scheduler.advance(0.0);
    EXPECT_EQ(loaded, true);
    q->showInterstitial();
    ASSERT_TRUE(q->quangCao());
    // The table goes, the lobby comes: the panel is drawn on the new screen.
    platform::Scene sanh;
    q->attach(sanh.root(), {1280.0f, 720.0f});
    ASSERT_TRUE(q->quangCao());
    EXPECT_EQ(q->quangCao()->parent(), &sanh.root());
    sanh.tap(q->nutDong()->worldPosition());
    EXPECT_FALSE(q->quangCao());
    // Shown once: a second show needs a new load.
    q->showInterstitial();
    EXPECT_FALSE(q->quangCao());
}

TEST_F(QuangCaoNhaTest, OfflinePlayShowsTheCachedAdverts) {
    taiXong().reset();
    platform::OfflineHttp offline;
    log.clear();
    QuangCaoNha q(dichVu(offline), TAI_LIEU);
    q.attach(scene.root(), {1280.0f, 720.0f});
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_TRUE(q.banner());
    scheduler.frame();
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("offline"), std::string::npos);
}

TEST_F(QuangCaoNhaTest, OfflineWithoutACacheShowsNothing) {
    platform::OfflineHttp offline;
    QuangCaoNha q(dichVu(offline), TAI_LIEU);
    q.attach(scene.root(), {1280.0f, 720.0f});
    scheduler.frame();
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_FALSE(q.banner());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(QuangCaoNhaTest, BrokenStoredPictureIsNeverShownAndIsFetchedAgain) {
    taiXong().reset();
    const std::string key = loadAndCacheImage::getHashSha256(ANH_1);
    store.setText(key, "not base64!");
    log.clear();
    http = {};
    http.answer(TAI_LIEU, 200, DOC);
    QuangCaoNha q(dichVu(http), TAI_LIEU);
    q.attach(scene.root(), {1280.0f, 720.0f});
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_FALSE(q.banner());
    EXPECT_FALSE(log.errors().empty());
    ASSERT_TRUE(http.finish(ANH_1, 200, "PIC200x50"));
    scheduler.frame();
    EXPECT_EQ(http.requested(), (std::vector<std::string>{TAI_LIEU, ANH_1}));
    EXPECT_EQ(store.getText(key, ""), platform::Base64::encode("PIC200x50"));
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_TRUE(q.banner());
}

TEST_F(QuangCaoNhaTest, BadDocumentsAreRefusedAndTheCacheKept) {
    store.setText(QuangCaoNha::KEY_TAI_LIEU, DOC);
    const std::string bad[] = {
        "",
        "<html>500</html>",
        "banner.1.picture = http://example.invalid/a.png\n",
        "banner.1.picture = https://example.invalid/a.png\nbanner.1.link = javascript:x\n",
        "banner.1.picture = https://example.invalid/a.png\nbanner.1.link = file:///etc/passwd\n",
        "banner.1.picture = https://example.invalid/a.png\n"
        "banner.1.link = mailto:a@b?attach=/etc/passwd\n",
        "banner.1.text = no picture\n",
    };
    for (const std::string& doc : bad) {
        SCOPED_TRACE(doc);
        http = {};
        log.clear();
        http.answer(TAI_LIEU, 200, doc);
        QuangCaoNha q(dichVu(http), TAI_LIEU);
        scheduler.frame();
        EXPECT_EQ(store.getText(QuangCaoNha::KEY_TAI_LIEU, ""), DOC);
        EXPECT_FALSE(log.errors().empty());
    }
    // One bad entry beside a good one: only the bad one is left out.
    const auto t = QuangCaoNha::docTaiLieu(DOC + "banner.2.picture = ftp://x/y.png\n", log);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->banners.size(), 1u);
}

TEST_F(QuangCaoNhaTest, PicturesThatAreNotPicturesAreNeverShown) {
    http.answer(TAI_LIEU, 200, DOC);
    http.answer(ANH_1, 200, "<html>not found</html>");
    http.answer(ANH_2, 404, "");
    QuangCaoNha q(dichVu(http), TAI_LIEU);
    q.attach(scene.root(), {1280.0f, 720.0f});
    scheduler.frame();
    q.requestBanner("unit", platform::Adverts::BannerPlace::Top);
    q.showBanner();
    EXPECT_FALSE(q.banner());
    std::optional<bool> loaded;
    q.loadInterstitial("unit", [&](bool ok) { loaded = ok; });
    scheduler.advance(0.0);
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(store.getText(loadAndCacheImage::getHashSha256(ANH_1), "").empty());
}

} // namespace
} // namespace chan::test
