// The promotion tile: its cache key, the memory and store caches, the delayed download with its
// five attempts, bad downloads and bad cached copies, the tap and the bob. Frames and time are
// virtual; a real server on 127.0.0.1 for one download end to end.

#include "shell/loadAndCacheImage.h"

#include "AnhGia.h"
#include "platform/Base64.h"
#include "platform/CurlHttp.h"
#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedHttp.h"
#include "platform/ScriptedRandom.h"
#include "tests/support/TestServer.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace chan::test {
namespace {

constexpr const char* ANH = "https://example.invalid/khuyen-mai/chắn.png";
constexpr const char* GAME = "https://example.invalid/tro-choi";
constexpr const char* ANH_DUNG = "PIC4x3";

class loadAndCacheImageTest : public ::testing::Test {
protected:
    std::unique_ptr<loadAndCacheImage> taoO(platform::Http& h) {
        return std::make_unique<loadAndCacheImage>(
            loadAndCacheImage::DichVu{scheduler, store, h, anhGia, random, log, moLienKet, boNho},
            scene.root(), "quancao1");
    }
    std::unique_ptr<loadAndCacheImage> taoO() { return taoO(http); }
    void khung(int n) {
        for (int i = 0; i < n; ++i) {
            scheduler.frame();
        }
    }
    static bool coAnh(const loadAndCacheImage& o) { return o.anh && o.anh->pixels(); }
    std::size_t loi(std::string_view text) const {
        std::size_t n = 0;
        for (const std::string& e : log.errors()) {
            n += e.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    platform::Scheduler scheduler;
    platform::MemoryStore store;
    platform::ScriptedHttp http;
    AnhGia anhGia;
    platform::ScriptedRandom random;
    platform::MemoryLog log;
    platform::RecordingUrlOpener moLienKet;
    BoNhoAnh boNho;
    platform::Scene scene;
    const std::string key = loadAndCacheImage::getHashSha256(ANH);
};

TEST_F(loadAndCacheImageTest, CacheKeyIsTheDigestOfTheUtf16Address) {
    EXPECT_EQ(loadAndCacheImage::getHashSha256(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(loadAndCacheImage::getHashSha256("a"),
              "ffe9aaeaa2a2d5048174df0b80599ef0197ec024c4b051bc9860cff58ef7f9f3");
    // Worked out apart, from the address's UTF-16LE bytes.
    EXPECT_EQ(key, "2f63ea2d57b7ad920423e5426a91e58ade5f3f455b1f3aef9bec3efab9c5f63d");
}

TEST_F(loadAndCacheImageTest, FreshDownloadStartsAfterItsFramesAndFillsBothCaches) {
    random.push(12);
    auto o = taoO();
    o->setInfo(ANH, GAME, "Chơi Tiến lên");
    // Caption and link at once; the picture waits for its download.
    EXPECT_TRUE(o->nut->isShown());
    EXPECT_EQ(o->text->text(), "Chơi Tiến lên");
    EXPECT_EQ(o->linkapp, GAME);
    EXPECT_FALSE(coAnh(*o));
    khung(11);
    EXPECT_TRUE(http.requested().empty());
    khung(1);
    ASSERT_EQ(http.requested(), std::vector<std::string>{ANH});
    ASSERT_TRUE(http.finish(ANH, 200, ANH_DUNG));
    khung(1);
    ASSERT_TRUE(coAnh(*o));
    EXPECT_EQ(o->anh->pixels()->width, 4);
    EXPECT_TRUE(o->isComplete);
    EXPECT_EQ(o->demReload, 1);
    EXPECT_NE(boNho.getTexture(key), nullptr);
    EXPECT_EQ(store.getText(key, ""), platform::Base64::encode(ANH_DUNG));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(loadAndCacheImageTest, MemoryCacheServesEveryTileOfTheRun) {
    random.push(10);
    auto first = taoO();
    first->setInfo(ANH, GAME, "x");
    khung(10);
    http.finish(ANH, 200, ANH_DUNG);
    khung(1);
    auto second = taoO();
    second->setInfo(ANH, "https://example.invalid/other", "y");
    EXPECT_TRUE(coAnh(*second));
    EXPECT_EQ(second->text->text(), "y");
    EXPECT_EQ(second->linkapp, "https://example.invalid/other");
    khung(200);
    EXPECT_EQ(http.requested().size(), 1u);
}

TEST_F(loadAndCacheImageTest, StoredPictureOfAnEarlierRunShowsAtOnce) {
    store.setText(key, platform::Base64::encode(ANH_DUNG));
    auto o = taoO();
    o->setInfo(ANH, GAME, "x");
    EXPECT_TRUE(coAnh(*o));
    EXPECT_NE(boNho.getTexture(key), nullptr);
    khung(200);
    EXPECT_TRUE(http.requested().empty());
}

TEST_F(loadAndCacheImageTest, BrokenStoredCopyIsFetchedAgainAndReplaced) {
    for (const std::string& broken :
         std::vector<std::string>{"not base64!", platform::Base64::encode("<html>")}) {
        SCOPED_TRACE(broken);
        store.setText(key, broken);
        boNho = {};
        http = {};
        random.push(10);
        auto o = taoO();
        o->setInfo(ANH, GAME, "x");
        EXPECT_FALSE(coAnh(*o));
        khung(10);
        ASSERT_EQ(http.requested().size(), 1u);
        http.finish(ANH, 200, ANH_DUNG);
        khung(1);
        EXPECT_TRUE(coAnh(*o));
        EXPECT_EQ(store.getText(key, ""), platform::Base64::encode(ANH_DUNG));
    }
}

TEST_F(loadAndCacheImageTest, FiveFailedAttemptsAndNoSixth) {
    http.refuse(ANH, "Couldn't connect to server");
    for (int i = 0; i < 6; ++i) {
        random.push(10);
    }
    auto o = taoO();
    o->setInfo(ANH, GAME, "x");
    khung(1000);
    EXPECT_EQ(http.requested().size(), 5u);
    EXPECT_EQ(o->demReload, 5);
    EXPECT_FALSE(coAnh(*o));
    EXPECT_FALSE(o->isComplete);
    EXPECT_EQ(loi("Couldn't connect"), 5u);
    // No countdown is left armed.
    EXPECT_FALSE(o->isStartDelay);
}

TEST_F(loadAndCacheImageTest, BadBodiesAreNeverShown) {
    struct Case {
        long status;
        std::string body;
    };
    const Case cases[] = {{200, ""},
                          {200, "<html>a page</html>"},
                          {200, "PIC99999x99999"},
                          {404, "PIC4x3"},
                          {500, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        http = {};
        log.clear();
        random = {10, 10}; // this attempt, and the retry a failure arms
        auto o = taoO();
        o->setInfo(ANH, GAME, "x");
        khung(10);
        ASSERT_TRUE(http.finish(ANH, c.status, c.body));
        khung(1);
        EXPECT_FALSE(coAnh(*o));
        EXPECT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(store.getText(key, "").empty());
        EXPECT_TRUE(o->isStartDelay);
    }
}

TEST_F(loadAndCacheImageTest, TapOpensTheLinkOnlyWhenThereIsOne) {
    auto o = taoO();
    o->OnClickMe();
    EXPECT_TRUE(moLienKet.opened().empty());
    random.push(10);
    o->setInfo(ANH, GAME, "x");
    scene.tap(o->nut->worldPosition());
    EXPECT_EQ(moLienKet.opened(), std::vector<std::string>{GAME});
    EXPECT_TRUE(log.contains(std::string("onclick ") + GAME));
}

TEST_F(loadAndCacheImageTest, BobsUpAndBackForEver) {
    store.setText(key, platform::Base64::encode(ANH_DUNG));
    auto o = taoO();
    o->nut->setPosition(100.0f, 200.0f);
    o->setInfo(ANH, GAME, "x");
    const double leg = loadAndCacheImage::BOB / loadAndCacheImage::BOB_SPEED;
    for (const auto& [t, y] : std::vector<std::pair<double, float>>{{leg / 2, 207.5f},
                                                                    {leg, 215.0f},
                                                                    {leg * 1.5, 207.5f},
                                                                    {leg * 2, 200.0f},
                                                                    {leg * 20.5, 207.5f}}) {
        scheduler.advance(t - scheduler.now());
        scheduler.frame();
        EXPECT_NEAR(o->nut->position().y, y, 0.01) << t;
        EXPECT_EQ(o->nut->position().x, 100.0f);
    }
    // A second setInfo starts no second bob.
    o->setInfo(ANH, GAME, "y");
    EXPECT_TRUE(o->isTween);
}

TEST_F(loadAndCacheImageTest, RealServerDownload) {
    TestServer server;
    std::ofstream(server.dir() / "promo.bin") << ANH_DUNG;
    platform::CurlHttp curl(scheduler);
    random.push(10);
    auto o = taoO(curl);
    const std::string url = server.url("/file/promo.bin");
    o->setInfo(url, GAME, "x");
    const auto den = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!o->isComplete && std::chrono::steady_clock::now() < den) {
        scheduler.frame();
    }
    EXPECT_TRUE(coAnh(*o));
    EXPECT_EQ(store.getText(loadAndCacheImage::getHashSha256(url), ""),
              platform::Base64::encode(ANH_DUNG));
}

} // namespace
} // namespace chan::test
