// The remote advert configuration fetched when the table screen opens: its text logged and read,
// its failure logged, and the table never waiting for it. Timing with the scripted client in
// virtual time; a real server on 127.0.0.1 for the client that ships.

#include "GameBan.h"
#include "platform/CurlHttp.h"
#include "platform/ScriptedHttp.h"
#include "tests/support/TestServer.h"

#include <chrono>

namespace chan::test {
namespace {

constexpr const char* DIA_CHI = "https://example.invalid/cau-hinh.xml";

platform::HeadlessHost::Options voiHttp(platform::Http** giu) {
    platform::HeadlessHost::Options o;
    o.makeHttp = [giu](platform::Scheduler&) {
        auto http = std::make_unique<platform::ScriptedHttp>();
        *giu = http.get();
        return http;
    };
    return o;
}

class GameCauHinhTest : public GameBan {
protected:
    GameCauHinhTest() : GameBan(voiHttp(&giu)) { diaChi.cauHinhQuangCao = DIA_CHI; }

    platform::ScriptedHttp& http() { return static_cast<platform::ScriptedHttp&>(*giu); }
    std::size_t dongCauHinh() {
        std::size_t n = 0;
        for (const auto& e : host.memoryLog().entries()) {
            n += e.line.find("advert configuration") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    // Set while the base makes the host: no initializer here, or it would be reset after.
    platform::Http* giu;
};

TEST_F(GameCauHinhTest, DocumentTextIsLoggedOnceItArrives) {
    taoBan();
    ASSERT_EQ(http().requested(), std::vector<std::string>{DIA_CHI});
    // The table has started its round without waiting.
    EXPECT_EQ(dongCauHinh(), 0u);
    chay(1.0);
    ASSERT_TRUE(http().finish(DIA_CHI, 200, "<quangcao so_lan=\"1\"/>"));
    chay(0.1);
    EXPECT_TRUE(host.memoryLog().contains("advert configuration: <quangcao so_lan=\"1\"/>"));
    EXPECT_TRUE(host.memoryLog().errors().empty());
    EXPECT_EQ(dongCauHinh(), 1u);
}

TEST_F(GameCauHinhTest, FailedDownloadIsOneErrorLine) {
    taoBan();
    ASSERT_TRUE(http().finish(DIA_CHI, 404, "not here"));
    chay(0.1);
    ASSERT_EQ(host.memoryLog().errors().size(), 1u);
    EXPECT_NE(host.memoryLog().errors()[0].find("404"), std::string::npos);
    EXPECT_FALSE(host.memoryLog().contains("not here"));
    EXPECT_EQ(dongCauHinh(), 1u);
}

TEST_F(GameCauHinhTest, DownloadThatNeverEndsHoldsNothingUp) {
    taoBan();
    // The round is under way at once.
    EXPECT_NE(game->nguoiDangDanh(), nullptr);
    chay(120.0);
    EXPECT_EQ(http().pending(), 1u);
    EXPECT_EQ(dongCauHinh(), 0u);
    // Leaving the table with the download pending ends its wait cleanly.
    game.reset();
    ASSERT_TRUE(http().finish(DIA_CHI, 200, "late"));
    host.scheduler().frame();
    EXPECT_FALSE(host.memoryLog().contains("late"));
}

TEST_F(GameCauHinhTest, EveryOpeningOfTheTableFetchesAgain) {
    taoBan();
    game.reset();
    taoBan();
    EXPECT_EQ(http().requested().size(), 2u);
}

TEST_F(GameCauHinhTest, NoAddressFetchesNothing) {
    diaChi.cauHinhQuangCao.clear();
    taoBan();
    EXPECT_TRUE(http().requested().empty());
    EXPECT_EQ(dongCauHinh(), 1u);
    EXPECT_TRUE(host.memoryLog().errors().empty());
}

class GameCauHinhOfflineTest : public GameBan {};

TEST_F(GameCauHinhOfflineTest, OfflineCostsOneLogLine) {
    diaChi.cauHinhQuangCao = DIA_CHI;
    taoBan();
    chay(1.0);
    ASSERT_EQ(host.memoryLog().errors().size(), 1u);
    EXPECT_NE(host.memoryLog().errors()[0].find("offline"), std::string::npos)
        << host.memoryLog().errors()[0];
}

platform::HeadlessHost::Options voiCurl() {
    platform::HeadlessHost::Options o;
    o.makeHttp = [](platform::Scheduler& s) { return std::make_unique<platform::CurlHttp>(s); };
    return o;
}

class GameCauHinhServerTest : public GameBan {
protected:
    GameCauHinhServerTest() : GameBan(voiCurl()) {}

    // Frames at real time until the log holds the text (the server answers at once).
    bool choLog(const std::string& text) {
        const auto den = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!host.memoryLog().contains(text) && std::chrono::steady_clock::now() < den) {
            host.scheduler().frame();
        }
        return host.memoryLog().contains(text);
    }

    TestServer server;
};

TEST_F(GameCauHinhServerTest, RealServerAnswersAndFailures) {
    diaChi.cauHinhQuangCao = server.url("/ok");
    taoBan();
    EXPECT_TRUE(choLog("advert configuration: hello"));
    game.reset();

    diaChi.cauHinhQuangCao = server.url("/status/500");
    taoBan();
    EXPECT_TRUE(choLog("HTTP status 500"));
    EXPECT_EQ(host.memoryLog().errors().size(), 1u);
}

} // namespace
} // namespace chan::test
