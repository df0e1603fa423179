// The simulator's small parts: the --set options, the store that holds them for the run, the
// event log's hash and the summary's JSON.

#include "app/CommandLine.h"
#include "app/SimEventLog.h"
#include "app/SimSettings.h"
#include "app/SimStore.h"
#include "app/SimSummary.h"
#include "platform/MemoryStore.h"
#include "widgets/HangSo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using chan::HangSo;
using chan::SimEventLog;
using chan::SimSettings;
using chan::SimStore;
using chan::SimSummary;
using chan::UsageError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Sets = std::vector<std::pair<std::string, std::string>>;

TEST(SimSettings, QuickPlayComesFirstThenEachOptionWithItsLastValue) {
    const SimSettings settings = SimSettings::parse(
        {{"key_U_4_11", "1"}, {"key_ga", "0"}, {"key_U_4_11", "0"}, {"key_nghi_nhanh", "1"}});
    EXPECT_THAT(settings.values,
                ElementsAre(Pair("key_nghi_nhanh", 1), Pair("key_U_4_11", 0), Pair("key_ga", 0)));
}

struct BadSet {
    Sets sets;
    std::string message;
};

class SimSettingsRefuses : public ::testing::TestWithParam<BadSet> {};

TEST_P(SimSettingsRefuses, WithAOneLineReason) {
    try {
        SimSettings::parse(GetParam().sets);
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimSettingsRefuses,
    ::testing::Values(BadSet{{{"key_nope", "1"}}, "unknown option \"key_nope\""},
                      // A score is not an option: a run must not start from a made-up score.
                      BadSet{{{"key_diem_nguoi_choi", "1"}}, "unknown option"},
                      BadSet{{{"KEY_GA", "1"}}, "unknown option"},
                      BadSet{{{"key_ga", "2"}}, "key_ga wants 0 or 1, not \"2\""},
                      BadSet{{{"key_ga", ""}}, "wants 0 or 1"},
                      BadSet{{{"key_ga", " 1"}}, "wants 0 or 1"},
                      BadSet{{{"key_ga", "1"}, {"key_nang_cao", "yes"}},
                             "key_nang_cao wants 0 or 1"},
                      BadSet{{{"key_nghi_nhanh", "0"}}, "needs quick play"}));

TEST(SimStore, HoldsTheRunsOptionsAndPassesEverythingElseThrough) {
    platform::MemoryStore player;
    player.setInt(HangSo::KEY_NGHI_NHANH, 0);
    player.setInt(HangSo::KEY_GA, 0);
    player.setInt(HangSo::KEY_DIEM_MAY1, 40);
    SimStore store(player);
    store.holdOption(HangSo::KEY_NGHI_NHANH, 1);

    EXPECT_EQ(store.getInt(HangSo::KEY_NGHI_NHANH, 0), 1);
    EXPECT_EQ(store.getInt(HangSo::KEY_GA, 1), 0); // not held: the player's own option
    EXPECT_EQ(store.getInt(HangSo::KEY_DIEM_MAY1, 0), 40);

    EXPECT_TRUE(store.setInt(HangSo::KEY_NGHI_NHANH, 1));
    EXPECT_FALSE(store.setText(HangSo::KEY_NGHI_NHANH, "x"));
    EXPECT_TRUE(store.setInt(HangSo::KEY_DIEM_MAY1, 47));
    EXPECT_EQ(store.getInt(HangSo::KEY_DIEM_MAY1, 0), 47);
    EXPECT_EQ(player.getInt(HangSo::KEY_DIEM_MAY1, 0), 47);  // scores go to the player's store
    EXPECT_EQ(player.getInt(HangSo::KEY_NGHI_NHANH, -1), 0); // the held option never does
    EXPECT_EQ(player.getText(HangSo::KEY_NGHI_NHANH, "none"), "none");

    platform::MemoryStore fresh;
    SimStore overFresh(fresh);
    overFresh.holdOption(HangSo::KEY_U_4_11, 1);
    EXPECT_TRUE(overFresh.has(HangSo::KEY_U_4_11));
    EXPECT_FALSE(fresh.has(HangSo::KEY_U_4_11));
    EXPECT_EQ(fresh.writeCount(), 0);
}

// Only writes the store underneath refused count; a held option never reaches it.
TEST(SimStore, CountsTheWritesTheStoreUnderneathRefused) {
    platform::MemoryStore player;
    SimStore store(player);
    store.holdOption(HangSo::KEY_NGHI_NHANH, 1);
    player.failWrites(true);
    EXPECT_FALSE(store.setInt(HangSo::KEY_DIEM_MAY1, 3));
    EXPECT_FALSE(store.setText("note", "x"));
    EXPECT_TRUE(store.setInt(HangSo::KEY_NGHI_NHANH, 1));
    EXPECT_FALSE(store.setText(HangSo::KEY_NGHI_NHANH, "x")) << "refused here, not below";
    EXPECT_EQ(store.failedWrites(), 2);
    player.failWrites(false);
    EXPECT_TRUE(store.setInt(HangSo::KEY_DIEM_MAY1, 3));
    EXPECT_EQ(store.failedWrites(), 2);
}

TEST(SimEventLog, HashesItsLinesWithFnv1a) {
    // Published FNV-1a 64 values.
    EXPECT_EQ(SimEventLog::fnv1a(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(SimEventLog::fnv1a("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(SimEventLog::fnv1a("foobar"), 0x85944171f73967e8ULL);

    std::ostringstream copy;
    SimEventLog log(&copy);
    EXPECT_EQ(log.hashText(), "cbf29ce484222325");
    log.line("foo");
    log.line("bar");
    EXPECT_EQ(copy.str(), "foo\nbar\n");
    EXPECT_EQ(log.hash(), SimEventLog::fnv1a("foo\nbar\n"));
    EXPECT_EQ(log.lineCount(), 2u);
    EXPECT_EQ(log.hashText().size(), 16u);

    // The line breaks count: the same bytes cut differently give another hash.
    SimEventLog other;
    other.line("foob");
    other.line("ar");
    EXPECT_NE(other.hash(), log.hash());
}

TEST(SimSummary, JsonStringsEscapeWhatJsonMustAndKeepUtf8) {
    EXPECT_EQ(SimSummary::jsonString("Lý Trưởng"), "\"Lý Trưởng\"");
    EXPECT_EQ(SimSummary::jsonString("a\"b\\c\nd\te\x01"), "\"a\\\"b\\\\c\\nd\\te\\u0001\"");
}

TEST(SimSummary, JsonIsOneLineWithEveryCount) {
    SimSummary s;
    s.rounds = 10;
    s.seed = 18446744073709551615ULL;
    s.options = {{"key_ga", 1}, {"key_U_4_11", 0}};
    s.names = {"Bạn", "Chánh Tổng", "Tri Huyện", "Lý Trưởng"};
    s.wins = {1, 2, 3, 1};
    s.draws = 3;
    s.declarations.right = 1;
    s.declarations.shortOf = 0;
    s.scores = {-5, 10, 7, 2};
    s.storedScores = {-5, 10, 7, 2};
    s.hash = "0123456789abcdef";
    s.elapsedSeconds = 0.5;
    s.mode = "monkey";
    s.presses = {{"card", 7}, {"back", 1}};
    std::ostringstream out;
    s.writeJson(out);
    const std::string json = out.str();
    EXPECT_EQ(json.find('\n'), json.size() - 1);
    EXPECT_THAT(json, HasSubstr("{\"rounds\":10,\"seed\":18446744073709551615,"));
    EXPECT_THAT(json, HasSubstr("\"options\":{\"key_ga\":1,\"key_U_4_11\":0}"));
    EXPECT_THAT(json, HasSubstr("\"wins\":{\"Bạn\":1,\"Chánh Tổng\":2,\"Tri Huyện\":3,"
                                "\"Lý Trưởng\":1},\"draws\":3,\"restarts\":0,\"stalls\":0,"
                                "\"violations\":0"));
    EXPECT_THAT(json, HasSubstr("\"declarations\":{\"right\":1,\"short\":0,"));
    EXPECT_THAT(json, HasSubstr("\"scores\":{\"Bạn\":-5,"));
    EXPECT_THAT(json, HasSubstr("\"stored_scores\":{\"Bạn\":-5,"));
    EXPECT_THAT(json, HasSubstr("\"hash\":\"0123456789abcdef\""));
    EXPECT_THAT(json, HasSubstr("\"mode\":\"monkey\""));
    EXPECT_THAT(json, HasSubstr("\"presses\":{\"back\":1,\"card\":7},\"covered\":{}"));
    EXPECT_THAT(json, HasSubstr("\"rounds_per_second\":20.000}"));
    EXPECT_TRUE(s.passed());
    s.stalls = 1;
    EXPECT_FALSE(s.passed());
}

} // namespace
