// `chan sim` from the command line: the summary, the exit status, bad settings, and the
// player's store touched only when asked for.

#include "app/App.h"
#include "platform/MemoryLog.h"
#include "platform/SqliteStore.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using chan::HangSo;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Runs the sim command inside the test process and reads numbers back from its summary. run()
// empties both streams first, so a check sees the last run alone, and a test that compares two
// runs must copy the first one's text before starting the second. The directory is only named
// here, not made.
class SimCommand : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("chan-simtest-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::ostringstream out;
    std::ostringstream err;

    void TearDown() override { fs::remove_all(dir); }

    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        std::vector<std::string_view> views(args.begin(), args.end());
        return chan::runApp(views, out, err);
    }

    // A number in the JSON summary.
    static long field(const std::string& json, const std::string& name) {
        std::smatch m;
        // The quotes are part of the pattern, so "rounds" cannot match inside a longer key. Only
        // whole digits are taken: 12.5 would give 12. A name that is not found records a failure
        // and gives 0, and the test goes on.
        if (!std::regex_search(json, m, std::regex("\"" + name + "\":(-?[0-9]+)"))) {
            ADD_FAILURE() << name << " not in " << json;
            return 0;
        }
        return std::stol(m[1]);
    }
    // A seat's number in one of the summary's per-seat objects ("scores", "stored_scores").
    static long seat(const std::string& json, const std::string& object, const std::string& name) {
        std::smatch m;
        // The pattern "[^}]*" cannot pass a closing brace, which keeps the search inside the named
        // object. The opening quote keeps "scores" from matching the end of "stored_scores".
        if (!std::regex_search(
                json, m, std::regex("\"" + object + "\":\\{[^}]*\"" + name + "\":(-?[0-9]+)"))) {
            ADD_FAILURE() << object << "/" << name << " not in " << json;
            return 0;
        }
        return std::stol(m[1]);
    }
};

TEST_F(SimCommand, JsonSummaryIsOneObjectAndTheRunRepeatsFromItsSeed) {
    ASSERT_EQ(run({"sim", "--rounds", "8", "--seed", "21", "--json"}), 0) << err.str();
    const std::string first = out.str();
    EXPECT_THAT(first, MatchesRegex("\\{.*\\}\n"));
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(field(first, "rounds"), 8);
    EXPECT_EQ(field(first, "seed"), 21);
    // Quick play is on here without being asked for, though the list of options further down gives
    // it as 0.
    EXPECT_EQ(field(first, "key_nghi_nhanh"), 1);
    EXPECT_EQ(field(first, "stalls"), 0);
    EXPECT_EQ(field(first, "violations"), 0);
    EXPECT_THAT(first, HasSubstr("\"elapsed_seconds\":"));

    ASSERT_EQ(run({"sim", "--rounds", "8", "--seed", "21", "--json"}), 0);
    const auto hash = [](const std::string& json) {
        // Of the 26 characters the quoted key takes 6, which leaves 20 for the colon and what
        // follows. Without a hash in the text substr would throw, so two summaries lacking one
        // cannot pass as equal.
        return json.substr(json.find("\"hash\""), 26);
    };
    EXPECT_EQ(hash(out.str()), hash(first));
    // The virtual time must repeat with the seed; elapsed_seconds is checked only for being there.
    EXPECT_EQ(field(out.str(), "virtual_seconds"), field(first, "virtual_seconds"));
}

TEST_F(SimCommand, TextSummaryByDefaultAndTheOptionsItRanUnder) {
    ASSERT_EQ(
        run({"sim", "--rounds", "3", "--seed", "4", "--set", "key_ga=0", "--set", "key_U_4_11=1"}),
        0);
    EXPECT_THAT(out.str(), StartsWith("chan sim: 3 rounds, seed 4, play\n"));
    // The first two values come from --set, while the other two were not given on the command
    // line.
    EXPECT_THAT(out.str(), HasSubstr("key_ga=0 key_U_4_11=1 key_nang_cao=0 key_nghi_nhanh=1"));
    EXPECT_THAT(out.str(), HasSubstr("stalls 0, violations 0"));
    EXPECT_THAT(out.str(), HasSubstr(" rounds/s\n"));
}

TEST_F(SimCommand, TheMonkeyPlaysWithoutQuickPlayUnlessToldAndCountsItsPresses) {
    ASSERT_EQ(run({"sim", "--rounds", "2", "--seed", "6", "--mode", "monkey", "--json"}), 0)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("\"mode\":\"monkey\""));
    EXPECT_THAT(out.str(), HasSubstr("\"key_nghi_nhanh\":0"));
    EXPECT_THAT(out.str(), HasSubstr("\"presses\":{\""));
    out.str("");
    // An explicit --set wins over the monkey's own choice of 0.
    ASSERT_EQ(run({"sim", "--rounds", "2", "--seed", "6", "--mode", "monkey", "--set",
                   "key_nghi_nhanh=1"}),
              0)
        << err.str();
    EXPECT_THAT(out.str(), HasSubstr("key_nghi_nhanh=1"));
    EXPECT_EQ(run({"sim", "--rounds", "2", "--mode", "ape"}), 2);
    EXPECT_THAT(err.str(), HasSubstr("--mode wants play or monkey"));
}

TEST_F(SimCommand, OptionsListsWhatSetTakesAndWhichOptionsChangeTheRules) {
    ASSERT_EQ(run({"sim", "--options"}), 0) << err.str();
    // Each line has the key, a 0 or 1, "rule" or "other", and the label. The text is compared
    // whole, so adding, renaming or reordering an option means changing it here too.
    EXPECT_EQ(out.str(), "key_dung 1 other Bật dung\n"
                         "key_tieng 1 other Bật tiếng\n"
                         "key_ga 1 rule Có chơi gà\n"
                         "key_U_4_11 0 rule Luật Ù 4-11\n"
                         "key_nang_cao 0 rule Luật nâng cao\n"
                         "key_nghi_nhanh 0 other Chơi nhanh\n"
                         "key_goi_y 1 other Gợi ý\n");
}

TEST_F(SimCommand, ABadSettingIsOneLineAndStatusTwo) {
    // An unknown key, a value that is no number, and quick play turned off, which the default play
    // mode refuses although the monkey runs that way.
    for (const char* set : {"key_bogus=1", "key_ga=on", "key_nghi_nhanh=0"}) {
        EXPECT_EQ(run({"sim", "--rounds", "2", "--set", set}), 2) << set;
        const std::string line = err.str();
        EXPECT_THAT(line, StartsWith("chan: --set"));
        EXPECT_THAT(line, EndsWith("(see chan --help)\n"));
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(SimCommand, WithADataDirectoryTheScoresAreKeptThereAndTheOptionsAreNot) {
    ASSERT_EQ(run({"sim", "--rounds", "6", "--seed", "9", "--json", "--data-dir", dir.string(),
                   "--set", "key_U_4_11=1"}),
              0)
        << err.str();
    const std::string json = out.str();
    platform::MemoryLog log;
    {
        // The store lives only in this inner block, so it is closed before the next run opens the
        // same directory.
        const auto store = platform::SqliteStore::open(dir, log);
        // The fallback of -999 shows up in the failure message if the score was never stored.
        EXPECT_EQ(store->getInt(HangSo::KEY_DIEM_MAY1, -999), seat(json, "scores", "Chánh Tổng"));
        // Neither option may reach the store: quick play was switched on by the command itself,
        // the other by --set above.
        EXPECT_FALSE(store->has(HangSo::KEY_NGHI_NHANH));
        EXPECT_FALSE(store->has(HangSo::KEY_U_4_11));
        // A known score is planted for the human, so that the next run's result shows where it
        // started from.
        store->setInt(HangSo::KEY_DIEM_NGUOI_CHOI, 500);
    }
    // The next run goes on from the stored scores.
    ASSERT_EQ(run({"sim", "--rounds", "1", "--seed", "9", "--json", "--data-dir", dir.string()}),
              0);
    // A computer seat's score only ever grows; the human's moves by one round's points.
    EXPECT_GE(seat(out.str(), "scores", "Chánh Tổng"), seat(json, "scores", "Chánh Tổng"));
    // One round from 500 has to end between 400 and 600.
    EXPECT_NEAR(seat(out.str(), "scores", "Bạn"), 500, 100);
    EXPECT_FALSE(fs::exists(dir / "chan.log")); // no debug log unless asked for
}

TEST_F(SimCommand, WithoutADataDirectoryNothingIsWritten) {
    const fs::path home = dir / "home";
    // The directory has to exist, because is_empty throws on a missing path.
    fs::create_directories(home);
    ::setenv("CHAN_DATA_DIR", home.c_str(), 1);
    // This is an EXPECT so that a failure does not leave the test early: the variable must be
    // unset again, or later tests in this process would see it.
    EXPECT_EQ(run({"sim", "--rounds", "2", "--seed", "1"}), 0);
    ::unsetenv("CHAN_DATA_DIR");
    EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(SimCommand, TheEventLogGoesToTheFileAsked) {
    // The event log needs an existing parent directory, and the fixture does not make one.
    fs::create_directories(dir);
    const fs::path events = dir / "events.txt";
    ASSERT_EQ(run({"sim", "--rounds", "2", "--seed", "5", "--events", events.string()}), 0);
    std::ifstream in(events);
    std::string line;
    // An ASSERT, since an empty or missing file would leave no line to check. The first event is
    // the first round's deal at virtual time zero.
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_THAT(line, StartsWith("deal 1 t 0.000 dealer "));
    // Here the parent directory "no" is missing. Any status but 0 will do, and the message tells
    // that the event log was the cause.
    EXPECT_NE(run({"sim", "--rounds", "2", "--events", (dir / "no" / "such").string()}), 0);
    EXPECT_THAT(err.str(), HasSubstr("cannot write the event log"));
}

} // namespace
