// Whole simulated runs of the table screen, in virtual time: repeatable from the seed, every
// round ended and paid, every judgement of a declaration reached, and the faults it exists to
// find (a stalled round, stored scores out of step) caught and reported.

#include "app/SimRunner.h"

#include "app/SimLog.h"
#include "app/SimStore.h"
#include "platform/MemoryStore.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using chan::HangSo;
using chan::SimLog;
using chan::SimRunner;
using chan::SimStore;
using chan::SimSummary;
using ::testing::HasSubstr;
using ::testing::StartsWith;

struct SimRun {
    SimSummary summary;
    std::string events;
    std::string failures;
    platform::MemoryStore player;
};

// A run of `rounds` rounds on a fresh store, with the options given (quick play is on unless
// the options say otherwise).
void simulate(SimRun& run, int rounds, std::uint64_t seed,
              const std::vector<std::pair<std::string_view, int>>& options = {},
              double stallSeconds = SimRunner::STALL_SECONDS,
              SimRunner::Mode mode = SimRunner::Mode::Play) {
    SimStore store(run.player);
    store.holdOption(HangSo::KEY_NGHI_NHANH, mode == SimRunner::Mode::Play ? 1 : 0);
    for (const auto& [key, value] : options) {
        store.holdOption(key, value);
    }
    SimLog log;
    std::ostringstream events;
    std::ostringstream failures;
    SimRunner::Config config;
    config.rounds = rounds;
    config.seed = seed;
    config.stallSeconds = stallSeconds;
    config.mode = mode;
    config.lobbyEvery = 15;
    config.events = &events;
    config.failures = &failures;
    run.summary = SimRunner(config, store, log).run();
    run.events = events.str();
    run.failures = failures.str();
}

int sum(const std::array<int, 4>& values) {
    return values[0] + values[1] + values[2] + values[3];
}

long count(const std::string& text, std::string_view what) {
    long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(SimRunner, PlaysEveryRoundToItsEndAndKeepsTheStoreInStep) {
    SimRun run;
    simulate(run, 40, 5);
    const SimSummary& s = run.summary;
    EXPECT_TRUE(s.passed()) << run.failures;
    EXPECT_EQ(run.failures, "");
    EXPECT_EQ(s.rounds, 40);
    EXPECT_EQ(sum(s.wins) + s.draws, 40);
    EXPECT_EQ(s.wins[0], s.declarations.total());
    EXPECT_EQ(s.scores, s.storedScores);
    EXPECT_EQ(s.names[0], "Bạn");
    EXPECT_EQ(s.names[3], "Lý Trưởng");
    // Every deal and every end is in the log, a winner's result line with it.
    EXPECT_EQ(count(run.events, "\ndeal "), 39); // the first line is the first deal
    EXPECT_THAT(run.events, StartsWith("deal 1 "));
    EXPECT_EQ(count(run.events, "\nend "), 40);
    EXPECT_EQ(count(run.events, " win "), sum(s.wins));
    EXPECT_GT(s.virtualSeconds, 40 * 60.0); // rounds take minutes of game time...
    EXPECT_EQ(s.hash.size(), 16u);
    // ...and the scores are what the run's results paid: the stored ones are read back.
    EXPECT_EQ(run.player.getInt(HangSo::KEY_DIEM_MAY2, -999), s.scores[2]);
    // The run's options never reach the store underneath.
    EXPECT_FALSE(run.player.has(HangSo::KEY_NGHI_NHANH));
}

TEST(SimRunner, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    SimRun a;
    SimRun b;
    SimRun c;
    simulate(a, 12, 42);
    simulate(b, 12, 42);
    simulate(c, 12, 43);
    EXPECT_EQ(a.summary.hash, b.summary.hash);
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.summary.scores, b.summary.scores);
    EXPECT_NE(a.summary.hash, c.summary.hash);
    EXPECT_NE(a.events.substr(0, a.events.find('\n')), c.events.substr(0, c.events.find('\n')));
}

TEST(SimRunner, EveryJudgementOfADeclarationComesUp) {
    // The advanced rules let the player's forbidden moves through, so faulty wins happen too;
    // the 4-11 rule penalises small wins.
    SimRun run;
    simulate(run, 1200, 99, {{HangSo::KEY_NANG_CAO, 1}, {HangSo::KEY_U_4_11, 1}});
    const SimSummary::Declarations& d = run.summary.declarations;
    EXPECT_EQ(run.summary.stalls, 0) << run.failures;
    EXPECT_GT(d.right, 0);
    EXPECT_GT(d.shortOf, 0);
    EXPECT_GT(d.wrong, 0);
    EXPECT_GT(d.excess, 0);
    EXPECT_GT(d.faulty, 0);
    EXPECT_GT(d.under4Points, 0);
    EXPECT_GT(d.right, d.wrong + d.excess); // usually right
    EXPECT_GT(count(run.events, "\ndeclare "), 0);
}

TEST(SimRunner, ARoundThatStopsMakingProgressIsReportedAndTheNextOneStillPlayed) {
    // Without quick play nothing moves the human seat when the player waits: a round stops.
    SimRun run;
    simulate(run, 6, 3, {{HangSo::KEY_NGHI_NHANH, 0}}, 600.0);
    const SimSummary& s = run.summary;
    EXPECT_GT(s.stalls, 0);
    EXPECT_FALSE(s.passed());
    EXPECT_EQ(count(run.events, "\nend ") + s.stalls, 6);
    EXPECT_THAT(run.failures, HasSubstr("chan sim: stall in round "));
    EXPECT_THAT(run.failures, HasSubstr("(seed 3, play, game time "));
    EXPECT_THAT(run.failures, HasSubstr("\noptions: key_dung=1 ")); // the options it ran under
    EXPECT_THAT(run.failures, HasSubstr("no move for 600 s of game time"));
    EXPECT_THAT(run.failures, HasSubstr("[0] Bạn score ")); // the table, as text
}

// The random human, with quick play off (the table waits for his presses) and on (his presses
// race the automatic moves): every round ends or is given up, nothing stalls or breaks, and he
// pressed every move, cards, menus and panels on the way.
TEST(SimRunner, TheMonkeyPlaysEveryRoundToItsEndPressingWhateverIsWithinReach) {
    for (const int quickPlay : {0, 1}) {
        SCOPED_TRACE(quickPlay ? "quick play on" : "quick play off");
        SimRun run;
        simulate(run, 40, 21, {{HangSo::KEY_NGHI_NHANH, quickPlay}},
                 SimRunner::MONKEY_STALL_SECONDS, SimRunner::Mode::Monkey);
        const SimSummary& s = run.summary;
        EXPECT_TRUE(s.passed()) << run.failures;
        EXPECT_EQ(count(run.events, "\nend ") + count(run.events, "\nrestart "), 40);
        EXPECT_EQ(s.mode, "monkey");
        for (const char* pressed : {"boc", "an", "danh", "duoi", "card", "btCaiDat", "btnDong"}) {
            EXPECT_GT(s.presses.count(pressed) ? s.presses.at(pressed) : 0, 0) << pressed;
        }
        EXPECT_EQ(s.presses.count("chbNangCao"), 0U) << "the rules of the run stay";
        const auto lobby = std::count_if(s.presses.begin(), s.presses.end(), [](const auto& p) {
            return p.first.rfind("lobby ", 0) == 0;
        });
        EXPECT_GT(lobby, 0) << "the lobby was visited between rounds";
        EXPECT_EQ(s.presses.count("lobby btChoi"), 0U) << "and left by the run, not by its play";
        EXPECT_EQ(sum(s.scores), sum(s.storedScores));
    }
}

TEST(SimRunner, StoredScoresOutOfStepWithTheSeatsAreAViolation) {
    SimRun run;
    run.player.failWrites(true); // the disk refuses: every score stays 0 in the store
    simulate(run, 3, 8);
    EXPECT_GT(run.summary.violations, 0);
    EXPECT_FALSE(run.summary.passed());
    EXPECT_THAT(run.failures, HasSubstr("stored score is 0"));
    EXPECT_EQ(run.summary.storedScores, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_NE(run.summary.scores, run.summary.storedScores);
}

} // namespace
