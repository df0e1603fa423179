/*
 * Runs the whole application inside the test process through chan::runApp and checks what it
 * leaves: the exit status, the text on two captured streams and the files on disk. The fixture
 * gives each test a directory of its own, the two streams and run(), which passes them on. In
 * these tests status 0 is a good run, 2 a refused command line and 1 a run that failed on a file
 * or directory. The streams gather text over the runs of one test, so a test that runs twice
 * clears what it checks again.
 */
#include "app/App.h"

#include "platform/FileLog.h"
#include "platform/SqliteStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

long lineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

class App : public ::testing::Test {
protected:
    // The process id and the test's name keep tests apart when several processes run at once. Only
    // the path is built here: a test that needs the directory to exist beforehand makes it, and
    // remove_all accepts one that was never made.
    fs::path dir = fs::temp_directory_path() /
                   ("chan-apptest-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream out;
    std::ostringstream err;

    void TearDown() override { fs::remove_all(dir); }

    int run(std::vector<std::string> args) {
        // The views point into args, which this call owns until runApp has returned.
        std::vector<std::string_view> views(args.begin(), args.end());
        return chan::runApp(views, out, err);
    }

    std::string fileText(const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(App, ABadCommandLineIsOneLineOnStandardErrorAndStatusTwo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--seed", "abc"}, {"sim", "--rounds", "-3"}, {"--nope"}}) {
        // Only err is cleared between the cases; out has to stay empty over all of them together.
        err.str("");
        EXPECT_EQ(run(args), 2);
        EXPECT_THAT(err.str(), StartsWith("chan: "));
        EXPECT_THAT(err.str(), EndsWith("(see chan --help)\n"));
        EXPECT_EQ(lineCount(err.str()), 1);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(fs::exists(dir)); // refused before anything was made
}

TEST_F(App, HelpAndVersionGoToStandardOutput) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(out.str(), HasSubstr("--seed N"));
    // Without this the help text would still stand before the version, and the match below covers
    // the whole string.
    out.str("");
    EXPECT_EQ(run({"--version"}), 0);
    EXPECT_THAT(out.str(), MatchesRegex("chan [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_EQ(err.str(), "");
}

TEST_F(App, HeadlessRunsAndExitsCleanlyKeepingItsFilesInTheDataDirectory) {
    EXPECT_EQ(run({"--headless", "--seed", "42", "--data-dir", dir.string()}), 0);
    EXPECT_EQ(lineCount(out.str()), 1);
    EXPECT_THAT(out.str(), HasSubstr("headless"));
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(fs::exists(dir / platform::SqliteStore::FILE_NAME));
    EXPECT_THAT(fileText(dir / platform::FileLog::FILE_NAME), HasSubstr("seed 42"));
}

TEST_F(App, LogDashSendsTheDebugLogToStandardErrorInstead) {
    // A dash in place of a file name sends the log to err, so here err has text and the log file
    // must be missing, the reverse of the test above.
    EXPECT_EQ(run({"--headless", "--log", "-", "--seed", "7", "--data-dir", dir.string()}), 0);
    EXPECT_THAT(err.str(), HasSubstr("info: chan "));
    EXPECT_THAT(err.str(), HasSubstr("seed 7"));
    EXPECT_FALSE(fs::exists(dir / platform::FileLog::FILE_NAME));
}

TEST_F(App, AnExplicitLogFileThatCannotBeOpenedFails) {
    // The parent directories "no" and "such" do not exist, so the log cannot be opened. That is
    // status 1, since the command line itself was well formed.
    EXPECT_EQ(run({"--headless", "--log", (dir / "no" / "such" / "x.log").string(), "--data-dir",
                   dir.string()}),
              1);
    EXPECT_THAT(err.str(), HasSubstr("x.log"));
}

TEST_F(App, AScreenshotPlaysTheScreenThenWritesAPng) {
    const fs::path png = dir / "table.png";
    EXPECT_EQ(run({"--data-dir", dir.string(), "--seed", "3", "--scene", "PhongChoi", "--after",
                   "30", "--screenshot", png.string()}),
              0)
        << err.str();
    std::ifstream file(png, std::ios::binary);
    // The string starts as eight zero bytes, so a missing or short file cannot match. The bytes
    // compared are the signature that opens a PNG file, read in binary mode.
    std::string header(8, '\0');
    file.read(header.data(), 8);
    EXPECT_EQ(header, "\x89PNG\r\n\x1a\n");
}

TEST_F(App, AScreenshotThatCannotBeMadeIsAFailureNamingTheFile) {
    const fs::path png = dir / "no" / "such" / "s.png";
    EXPECT_EQ(
        run({"--data-dir", dir.string(), "--scene", "ThuNghiem", "--screenshot", png.string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("s.png"));
}

TEST_F(App, AnUnknownScreenIsACommandLineError) {
    // A wrong screen name gives the command-line status 2, unlike the picture above that could not
    // be written, which gives 1.
    EXPECT_EQ(run({"--data-dir", dir.string(), "--scene", "Nowhere", "--screenshot",
                   (dir / "s.png").string()}),
              2);
    EXPECT_THAT(err.str(), HasSubstr("Nowhere"));
}

TEST_F(App, ADataDirectoryThatCannotBeMadeFailsWithItsName) {
    fs::create_directories(dir);
    // A plain file now lies where a parent directory is needed, so "file/sub" cannot be made
    // whatever rights the user has. The temporary stream closes at the end of this statement.
    std::ofstream(dir / "file") << "x";
    EXPECT_EQ(run({"--headless", "--data-dir", (dir / "file" / "sub").string()}), 1);
    EXPECT_THAT(err.str(), HasSubstr("file"));
}

// An output that is the store, one of its journals or its lock (by name, by a link or by a
// relative path) would be truncated under the player's scores: refused before anything runs.
TEST_F(App, AnOutputThatNamesTheStoreIsRefused) {
    // A real run makes the store first, so there are contents to compare after the refused runs.
    ASSERT_EQ(run({"sim", "--rounds", "2", "--seed", "4", "--data-dir", dir.string()}), 0);
    const fs::path store = dir / platform::SqliteStore::FILE_NAME;
    const std::string before = fileText(store);
    ASSERT_FALSE(before.empty());
    fs::create_symlink(store, dir / "shot.png");
    // In order: the store by its own name, its name with "-wal", the lock through "." and "..",
    // its name with "-journal", and a link whose .png name gives no hint of its target.
    const std::vector<std::vector<std::string>> runs = {
        {"sim", "--rounds", "1", "--data-dir", dir.string(), "--events", store.string()},
        {"sim", "--rounds", "1", "--data-dir", dir.string(), "--log", store.string() + "-wal"},
        {"sim", "--rounds", "1", "--data-dir", dir.string(), "--events",
         (dir / "." / "sub" / ".." / "chan.lock").string()},
        {"--headless", "--data-dir", dir.string(), "--log", store.string() + "-journal"},
        {"--data-dir", dir.string(), "--scene", "PhongChoi", "--screenshot",
         (dir / "shot.png").string()},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args.back());
        err.str("");
        EXPECT_EQ(run(args), 2);
        EXPECT_THAT(err.str(), HasSubstr("a file of the game's store"));
        EXPECT_EQ(lineCount(err.str()), 1);
    }
    // The store must read the same after all five runs, and the last check shows that the refused
    // log file was not created either.
    EXPECT_EQ(fileText(store), before);
    EXPECT_FALSE(fs::exists(store.string() + "-journal"));
}

} // namespace
