// The HTTP client against real servers on 127.0.0.1 (plain and TLS with a certificate made for
// the test): what each kind of answer, and each kind of failure, reports.

#include "platform/CurlHttp.h"

#include "platform/Scheduler.h"
#include "tests/support/TestServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::Http;
using platform::HttpResult;

class CurlHttpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        plain = new chan::test::TestServer();
        secure = new chan::test::TestServer(true);
    }
    static void TearDownTestSuite() {
        delete plain;
        delete secure;
    }

    // Polls until the download ends (a real server answers within the client's timeouts).
    static HttpResult settle(platform::CurlHttp& http, std::shared_ptr<const HttpResult> r) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!r->done && std::chrono::steady_clock::now() < until) {
            http.poll(20);
        }
        EXPECT_TRUE(r->done);
        return *r;
    }
    HttpResult get(const std::string& url, Http::Kind kind = Http::Kind::Document) {
        return settle(http, http.start(url, kind));
    }

    static chan::test::TestServer* plain;
    static chan::test::TestServer* secure;
    platform::Scheduler scheduler;
    platform::CurlHttp http{scheduler,
                            {.connectTimeoutMs = 2000,
                             .totalTimeoutMs = 5000,
                             .maxRedirects = 5,
                             .caFile = secure->certificate()}};
};

chan::test::TestServer* CurlHttpTest::plain = nullptr;
chan::test::TestServer* CurlHttpTest::secure = nullptr;

TEST_F(CurlHttpTest, AnswersWithTheirStatusAndBody) {
    struct Case {
        std::string url;
        long status;
        std::string body;
        bool ok;
    };
    const std::size_t page = Http::maxBytes(Http::Kind::Page);
    const Case cases[] = {
        {plain->url("/ok"), 200, "hello", true},
        {secure->url("/ok"), 200, "hello", true},
        {plain->url("/empty"), 200, "", true},
        {plain->url("/status/404"), 404, "", false},
        {plain->url("/status/500"), 500, "", false},
        {plain->url("/bytes/" + std::to_string(page)), 200, std::string(page, 'x'), true},
        // A redirect within http, and from http up to https.
        {plain->url("/to/" + plain->url("/ok")), 200, "hello", true},
        {plain->url("/to/" + secure->url("/ok")), 200, "hello", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResult r = get(c.url, Http::Kind::Page);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error.empty(), c.ok) << r.error;
    }
}

TEST_F(CurlHttpTest, FailuresEndWithAnErrorAndNoBody) {
    struct Case {
        std::string url;
        std::string inError;
    };
    const std::size_t page = Http::maxBytes(Http::Kind::Page);
    const Case cases[] = {
        {plain->url("/bytes/" + std::to_string(page + 1)), "larger than"},
        {plain->url("/loop"), "redirect"},
        // Once on https, never down to http.
        {secure->url("/to/" + plain->url("/ok")), "http"},
        {plain->url("/truncated"), ""},
        {"http://127.0.0.1:1/refused", ""},
        {"http://no-such-host.invalid/", ""},
        {"file:///etc/passwd", "not an http"},
        {"ftp://127.0.0.1/", "not an http"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResult r = get(c.url, Http::Kind::Page);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.inError), std::string::npos) << r.error;
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(CurlHttpTest, SelfSignedCertificateIsRefusedUnlessTrusted) {
    platform::CurlHttp strict(scheduler);
    const HttpResult r = settle(strict, strict.start(secure->url("/ok"), Http::Kind::Page));
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(strict.fetch(secure->url("/ok"), Http::Kind::Page).body, "");
    // The same server, its certificate trusted: the refusal was the certificate's.
    EXPECT_EQ(http.fetch(secure->url("/ok"), Http::Kind::Page).body, "hello");
}

TEST_F(CurlHttpTest, SlowServerTimesOut) {
    platform::CurlHttp quick(
        scheduler,
        {.connectTimeoutMs = 1000, .totalTimeoutMs = 200, .maxRedirects = 5, .caFile = {}});
    const HttpResult r = settle(quick, quick.start(plain->url("/slow"), Http::Kind::Page));
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
    EXPECT_NE(quick.fetch(plain->url("/slow"), Http::Kind::Page).error.find("imeout"),
              std::string::npos);
}

TEST_F(CurlHttpTest, BlockingFetchReportsLikeADownload) {
    EXPECT_EQ(http.fetch(plain->url("/ok"), Http::Kind::Page).body, "hello");
    const HttpResult missing = http.fetch(plain->url("/status/404"), Http::Kind::Page);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(CurlHttpTest, FramesDriveDownloadsAndAreAskedForOnlyWhileOneRuns) {
    EXPECT_FALSE(scheduler.wantsFrames());
    const auto r = http.start(plain->url("/ok"), Http::Kind::Page);
    EXPECT_FALSE(r->done);
    EXPECT_TRUE(scheduler.wantsFrames());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->done && std::chrono::steady_clock::now() < until) {
        scheduler.frame();
    }
    EXPECT_EQ(r->body, "hello");
    EXPECT_FALSE(scheduler.wantsFrames());
    EXPECT_EQ(http.active(), 0u);
}

TEST_F(CurlHttpTest, ClosingTheClientEndsItsDownloads) {
    std::shared_ptr<const HttpResult> r;
    {
        platform::CurlHttp shortLived(scheduler);
        r = shortLived.start(plain->url("/slow"), Http::Kind::Page);
    }
    EXPECT_TRUE(r->done);
    EXPECT_FALSE(r->error.empty());
}

} // namespace

// Without libcurl the client cannot start, and says which library it looked for.
TEST(CurlHttpLoadTest, AMissingLibcurlIsAClearError) {
    platform::Scheduler scheduler;
    platform::CurlHttp::Options options;
    options.library = "libchan-no-such-curl.so.4";
    try {
        platform::CurlHttp http(scheduler, options);
        FAIL() << "a client started without its library";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("libchan-no-such-curl.so.4"), std::string::npos)
            << e.what();
    }
}
