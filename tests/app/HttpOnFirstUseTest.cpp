/*
 * Tests a wrapper that puts off making its HTTP client until a download is asked for. The first
 * test counts the calls of the maker and sees both start and fetch served by the one client it
 * made. The second gives makers that throw or return null, and wants each download to end at once
 * with the reason, after a single try and a single line in the log. No network is used, as
 * EchoHttp answers from the address alone.
 */
#include "app/HttpOnFirstUse.h"

#include "platform/MemoryLog.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::Http;
using platform::HttpResult;

// Answers every download at once with the address it was asked for.
class EchoHttp final : public Http {
public:
    // The result is finished before the caller gets it, so the tests need no waiting.
    std::shared_ptr<const HttpResult> start(std::string_view url, Kind kind) override {
        return std::make_shared<const HttpResult>(fetch(url, kind));
    }
    HttpResult fetch(std::string_view url, Kind) override {
        HttpResult result;
        result.done = true;
        result.status = 200;
        result.body = std::string(url);
        return result;
    }
};

TEST(HttpOnFirstUse, MakesTheClientOnceAtTheFirstDownloadAndPassesDownloadsOn) {
    int made = 0;
    chan::HttpOnFirstUse http([&made] {
        ++made;
        return std::make_unique<EchoHttp>();
    });
    // Building the wrapper must not call the maker.
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(http.made());

    const auto started = http.start("http://127.0.0.1/a", Http::Kind::Page);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(started->done);
    EXPECT_EQ(started->body, "http://127.0.0.1/a");

    // The other method uses the same client: the count stays at 1.
    const HttpResult fetched = http.fetch("http://127.0.0.1/b", Http::Kind::Document);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, "http://127.0.0.1/b");
}

TEST(HttpOnFirstUse, AClientThatCannotStartFailsEachDownloadWithTheReasonAndIsNotRetried) {
    struct Case {
        const char* name;
        chan::HttpOnFirstUse::Maker make;
        const char* error;
    };
    int tries = 0;
    // The return types are spelled out because a lambda that only throws would otherwise return
    // void and could not serve as a maker.
    const Case cases[] = {
        {"throws",
         [&tries]() -> std::unique_ptr<Http> {
             ++tries;
             throw std::runtime_error("the HTTP client (libcurl) cannot start");
         },
         "the HTTP client (libcurl) cannot start"},
        {"makes nothing",
         [&tries]() -> std::unique_ptr<Http> {
             ++tries;
             return nullptr;
         },
         "no HTTP client"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both makers add to the same counter, so it starts again for each case.
        tries = 0;
        platform::MemoryLog log;
        chan::HttpOnFirstUse http(c.make, &log);
        const auto started = http.start("http://127.0.0.1/a", Http::Kind::Picture);
        EXPECT_TRUE(started->done);
        EXPECT_EQ(started->status, 0);
        EXPECT_EQ(started->error, c.error);
        const HttpResult fetched = http.fetch("http://127.0.0.1/b", Http::Kind::Page);
        EXPECT_TRUE(fetched.done);
        EXPECT_EQ(fetched.error, c.error);
        // Two downloads but one try: the failure is remembered.
        EXPECT_EQ(tries, 1);
        EXPECT_FALSE(http.made());
        // The whole list is compared, so the second failed download must add no line of its own.
        EXPECT_EQ(log.errors(),
                  std::vector<std::string>{"no downloads this session: " + std::string(c.error)});
    }
}

} // namespace
