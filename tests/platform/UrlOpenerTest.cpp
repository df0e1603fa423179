// Links handed to the system: only mailto: and https:, and the link reaches the handler as one
// argument, whatever it holds.

#include "platform/UrlOpener.h"

#include "platform/MemoryLog.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Scheduler.h"
#include "platform/XdgUrlOpener.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Link {
    std::string url;
    bool allowed;
};

class UrlOpenerAllowedTest : public ::testing::TestWithParam<Link> {};

TEST_P(UrlOpenerAllowedTest, OnlyMailAndSecureWebLinks) {
    EXPECT_EQ(platform::UrlOpener::allowed(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlOpenerAllowedTest,
    ::testing::Values(Link{"mailto:a@b.example?subject=Góp ý&body=(x)", true},
                      Link{"https://example.invalid/page", true},
                      Link{"HTTPS://example.invalid", true}, Link{"MailTo:a@b", true},
                      Link{"http://example.invalid", false}, Link{"file:///etc/passwd", false},
                      Link{"javascript:alert(1)", false}, Link{"/usr/bin/xterm", false},
                      Link{"--help", false}, Link{" https://example.invalid", false},
                      Link{"https:", false}, Link{"mailto:", false}, Link{"", false},
                      Link{"https://example.invalid/\nsecond line", false},
                      Link{std::string("https://example.invalid/\0x", 26), false},
                      Link{"https://example.invalid/\x7f", false},
                      // C1 controls, as UTF-8 (U+0085, U+009B) and as a lone byte.
                      Link{"https://example.invalid/\xc2\x85", false},
                      Link{"https://example.invalid/\xc2\x9b[0m", false},
                      Link{"https://example.invalid/\x9b", false},
                      // Marks that turn text round: the link would read as something else.
                      Link{"https://example.invalid/\xe2\x80\xaegpj.exe", false},
                      Link{"https://example.invalid/\xe2\x81\xa6x", false},
                      // Not UTF-8: a stray continuation, a cut sequence, an overlong '/', a
                      // surrogate.
                      Link{"https://example.invalid/\x80", false},
                      Link{"https://example.invalid/\xe1\xba", false},
                      Link{"https://example.invalid/\xc0\xaf", false},
                      Link{"https://example.invalid/\xed\xa0\x80", false},
                      Link{"https://example.invalid/ch\xe1\xba\xafn", true},
                      // A mail program may attach a local file named in the link.
                      Link{"mailto:a@b?attach=/home/me/.ssh/id_rsa", false},
                      Link{"mailto:a@b?subject=x&Attachment=%2Fetc%2Fpasswd", false},
                      Link{"mailto:a@b?subject=x&%61ttach=/etc/passwd", false},
                      Link{"mailto:a@b?subject=attach=me&body=attach", true},
                      Link{"https://example.invalid/?attach=1", true}));

TEST(RecordingUrlOpenerTest, KeepsWhatItWouldOpenAndWhatItRefused) {
    platform::RecordingUrlOpener opener;
    EXPECT_TRUE(opener.open("https://example.invalid"));
    EXPECT_FALSE(opener.open("file:///x"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://example.invalid"});
    EXPECT_EQ(opener.refused(), std::vector<std::string>{"file:///x"});
}

// A stand-in handler: writes how many arguments it was given and the first one.
class XdgUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("chan-url-opener-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        handler = dir / "handler";
        std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.out\"\nexit "
                                  "${HANDLER_STATUS:-0}\n";
        std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string output() const {
        std::ifstream in(handler.string() + ".out");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir;
    std::filesystem::path handler;
    platform::Scheduler scheduler;
    platform::MemoryLog log;
};

TEST_F(XdgUrlOpenerTest, LinkReachesTheHandlerAsOneArgumentUntouched) {
    const std::string link = "mailto:a@b.example?subject=Góp ý game Chắn 1.5&body=(x; $(id) `id` "
                             "'q' \"d\" | > /tmp/nope)";
    platform::XdgUrlOpener opener(scheduler, log, handler.string());
    ASSERT_TRUE(opener.open(link));
    EXPECT_EQ(opener.running(), 1u);
    opener.waitAll();
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_EQ(output(), "1\n" + link + "\n");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(XdgUrlOpenerTest, RefusedLinkStartsNothing) {
    platform::XdgUrlOpener opener(scheduler, log, handler.string());
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_FALSE(std::filesystem::exists(handler.string() + ".out"));
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(XdgUrlOpenerTest, MissingHandlerIsReportedNotThrown) {
    platform::XdgUrlOpener opener(scheduler, log, (dir / "no-such-program").string());
    EXPECT_FALSE(opener.open("https://example.invalid"));
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_TRUE(log.contains("no-such-program"));
}

TEST_F(XdgUrlOpenerTest, FailingHandlerIsLogged) {
    ::setenv("HANDLER_STATUS", "3", 1);
    platform::XdgUrlOpener opener(scheduler, log, handler.string());
    const bool started = opener.open("https://example.invalid");
    ::unsetenv("HANDLER_STATUS");
    ASSERT_TRUE(started);
    opener.waitAll();
    EXPECT_EQ(log.errors().size(), 1u);
}

// Children of this process that have exited and were never collected.
int defunctChildren() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        if (!std::getline(in, stat) || stat.rfind(')') == std::string::npos) {
            continue;
        }
        std::istringstream rest(stat.substr(stat.rfind(')') + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        count += (state == 'Z' && parent == ::getpid()) ? 1 : 0;
    }
    return count;
}

TEST_F(XdgUrlOpenerTest, FinishedHandlersAreCollectedWithoutAnotherOpen) {
    platform::XdgUrlOpener opener(scheduler, log, handler.string());
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(opener.open("https://example.invalid/" + std::to_string(i)));
    }
    // Wait (without collecting) until every handler has ended: they are then defunct until
    // someone collects them.
    siginfo_t info{};
    while (defunctChildren() < static_cast<int>(opener.running())) {
        ::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
    }
    ASSERT_GT(opener.running(), 0u);
    scheduler.advance(platform::ChildProcesses::REAP_INTERVAL);
    EXPECT_EQ(opener.running(), 0u);
    EXPECT_EQ(defunctChildren(), 0);
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
