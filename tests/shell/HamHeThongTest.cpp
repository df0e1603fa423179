// The system helpers: the short HTTP read and the internet check (scripted answers, then a real
// server on 127.0.0.1), and the app helpers over a recording bridge.

#include "shell/HamHeThong.h"

#include "platform/CurlHttp.h"
#include "platform/MemoryLog.h"
#include "platform/OfflineHttp.h"
#include "platform/Scheduler.h"
#include "platform/ScriptedHttp.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>
#include <set>

namespace chan::test {
namespace {

constexpr const char* TRANG = "https://example.invalid/ping";

class UngDungThu final : public platform::AppBridge {
public:
    bool isInstalled(std::string_view id) override { return co.count(std::string(id)) > 0; }
    bool launch(std::string_view id) override {
        daMo.emplace_back(id);
        return chayDuoc;
    }
    std::set<std::string> co;
    std::vector<std::string> daMo;
    bool chayDuoc = true;
};

class HamHeThongTest : public ::testing::Test {
protected:
    HamHeThong ham(platform::Http& h) { return HamHeThong(h, ungDung, log, TRANG, "pong"); }

    platform::ScriptedHttp http;
    UngDungThu ungDung;
    platform::MemoryLog log;
};

TEST_F(HamHeThongTest, ShortReadIsEightyCharactersOrNothing) {
    struct Case {
        long status;
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {200, "0123456789", "0123456789" + std::string(70, '\0')},
        {200, std::string(100, 'x'), std::string(80, 'x')},
        {200, "", std::string(80, '\0')},
        // Characters, not bytes.
        {200, std::string(79, 'a') + "ắb", std::string(79, 'a') + "ắ"},
        {298, "ok", "ok" + std::string(78, '\0')},
        {299, "ok", ""},
        {404, "not found", ""},
        {500, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        http.answer(TRANG, c.status, c.body);
        EXPECT_EQ(ham(http).GetHtmlFromUri(TRANG), c.expected);
    }
    platform::OfflineHttp offline;
    EXPECT_EQ(ham(offline).GetHtmlFromUri(TRANG), "");
    EXPECT_EQ(ham(http).GetHtmlFromUri(""), "");
}

TEST_F(HamHeThongTest, InternetCheckLooksForTheMarker) {
    http.answer(TRANG, 200, "<p>pong</p>");
    EXPECT_TRUE(ham(http).checkInternet());
    http.answer(TRANG, 200, "a captive portal");
    EXPECT_FALSE(ham(http).checkInternet());
    EXPECT_FALSE(log.contains("No connection"));
    http.refuse(TRANG, "Couldn't resolve host name");
    EXPECT_FALSE(ham(http).checkInternet());
    EXPECT_TRUE(log.contains("No connection"));
}

TEST_F(HamHeThongTest, AppsThatAreNotInstalledAreNeverStarted) {
    ungDung.co = {"org.example.Game"};
    auto h = ham(http);
    EXPECT_TRUE(h.IsAppInstalled("org.example.Game"));
    EXPECT_FALSE(h.IsAppInstalled("org.example.Other"));
    EXPECT_FALSE(h.OpenApp("org.example.Other"));
    EXPECT_TRUE(ungDung.daMo.empty());
    // An id that could reach elsewhere is refused before the bridge sees it.
    EXPECT_FALSE(h.OpenApp("../../bin/sh"));
    EXPECT_TRUE(ungDung.daMo.empty());
    EXPECT_TRUE(log.contains("exception"));

    EXPECT_TRUE(h.OpenApp("org.example.Game"));
    // Installed but failing to start: still true, as the lookup found it.
    ungDung.chayDuoc = false;
    EXPECT_TRUE(h.OpenApp("org.example.Game"));
    EXPECT_EQ(ungDung.daMo.size(), 2u);
    EXPECT_TRUE(log.contains(" ********LaunchOtherApp "));
}

TEST_F(HamHeThongTest, RealServer) {
    TestServer server;
    platform::Scheduler scheduler;
    platform::CurlHttp curl(scheduler);
    HamHeThong h(curl, ungDung, log, server.url("/ok"), "hello");
    EXPECT_EQ(h.GetHtmlFromUri(server.url("/ok")), "hello" + std::string(75, '\0'));
    EXPECT_EQ(h.GetHtmlFromUri(server.url("/status/404")), "");
    EXPECT_EQ(h.GetHtmlFromUri("http://127.0.0.1:1/"), "");
    EXPECT_TRUE(h.checkInternet());
}

} // namespace
} // namespace chan::test
