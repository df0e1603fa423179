#include "platform/FileLog.h"
#include "platform/MemoryLog.h"
#include "platform/StreamLog.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::FileLog;
using platform::MemoryLog;
using platform::StreamLog;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct LineCase {
    bool error;
    std::string line;
    std::string written;
};

class StreamLogLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(StreamLogLines, EachEntryIsOneLineWithItsChannel) {
    std::ostringstream out;
    StreamLog log(out);
    const LineCase& c = GetParam();
    if (c.error) {
        log.error(c.line);
    } else {
        log.info(c.line);
    }
    EXPECT_EQ(out.str(), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamLogLines,
    ::testing::Values(LineCase{false, "kiem tra bo bai", "info: kiem tra bo bai\n"},
                      LineCase{true, "het bai", "error: het bai\n"},
                      LineCase{false, "", "info: \n"},
                      LineCase{true, "two\nlines\r", "error: two\\nlines\\r\n"},
                      LineCase{false, "Chánh Tổng", "info: Chánh Tổng\n"}));

// Standard error writes whatever reaches it at once: a line goes to the stream in one piece,
// so a reader (a pipe) sees each line whole and wakes once for it.
TEST(StreamLog, HandsTheStreamEachLineInOnePiece) {
    struct Pieces : std::streambuf {
        std::vector<std::string> seen;
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            seen.emplace_back(s, static_cast<std::size_t>(n));
            return n;
        }
        int_type overflow(int_type c) override {
            seen.emplace_back(1, traits_type::to_char_type(c));
            return c;
        }
    } pieces;
    std::ostream out(&pieces);
    StreamLog log(out);
    log.info("first frame shown");
    log.error("two\nlines");
    EXPECT_THAT(pieces.seen, ElementsAre("info: first frame shown\n", "error: two\\nlines\n"));
}

class FileLogTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("chan-logtest-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> lines(const fs::path& path) {
        std::ifstream in(path);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }
};

TEST_F(FileLogTest, AppendsRunAfterRunAndKeepsEachLineAtOnce) {
    const fs::path path = dir / FileLog::FILE_NAME;
    {
        FileLog first(path);
        first.info("one");
        // Flushed per line: readable before the log is closed.
        EXPECT_THAT(lines(path).back(), "info: one");
    }
    {
        FileLog second(path);
        second.error("two");
    }
    const std::vector<std::string> written = lines(path);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_THAT(written[0], StartsWith("info: started "));
    EXPECT_EQ(written[1], "info: one");
    EXPECT_THAT(written[2], StartsWith("info: started "));
    EXPECT_EQ(written[3], "error: two");
}

TEST_F(FileLogTest, AFileThatCannotBeOpenedIsAnErrorNamingIt) {
    const fs::path path = dir / "missing" / "chan.log";
    try {
        FileLog log(path);
        FAIL() << "opened " << path;
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(path.string()));
    }
}

TEST(MemoryLog, KeepsEntriesInOrderByChannel) {
    MemoryLog log;
    log.info("a");
    log.error("b");
    log.info("c");
    EXPECT_THAT(log.infos(), ElementsAre("a", "c"));
    EXPECT_THAT(log.errors(), ElementsAre("b"));
    EXPECT_EQ(log.entries()[1], (MemoryLog::Entry{MemoryLog::Channel::Error, "b"}));
    EXPECT_TRUE(log.contains("b"));
    EXPECT_FALSE(log.contains("d"));
    log.clear();
    EXPECT_TRUE(log.entries().empty());
}

} // namespace
