/*
 * Tests the command-line parser alone, without running the application. The first tests parse good
 * argument lists and compare the fields of the resulting Options. The refusals are a table of
 * BadCase rows fed to one parameterised test, which wants a UsageError holding the row's text on a
 * single line. A new refusal therefore needs only a new row.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using chan::CommandLine;
using chan::Options;
using chan::UsageError;
using Command = chan::Options::Command;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// The callers pass string literals, so the views stay valid after this function has returned.
Options parse(std::vector<std::string_view> args) {
    return CommandLine::parse(args);
}

TEST(CommandLine, NothingIsAPlainPlayRun) {
    const Options options = parse({});
    EXPECT_EQ(options.command, Command::Play);
    // An absent seed differs from a seed of 0, which the sim test below gives and expects back.
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.sceneOrFirst(), "MainMenu");
}

TEST(CommandLine, EveryPlayFlagLandsInTheOptions) {
    // The seed is 2^64 - 1, the largest that fits; the table below refuses the number after it.
    // The list also mixes "--flag value" with "--flag=value" and gives the picture's ending in
    // capitals, which is accepted and kept as typed.
    const Options options =
        parse({"--seed", "18446744073709551615", "--data-dir", "/tmp/d", "--log", "-", "--headless",
               "--scene=PhongChoi", "--screenshot", "shot.PNG", "--after", "2.5"});
    EXPECT_EQ(options.seed, 18446744073709551615ULL);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_TRUE(options.logToStandardError());
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scene, "PhongChoi");
    EXPECT_EQ(options.screenshot, "shot.PNG");
    EXPECT_EQ(options.after, 2.5);
}

TEST(CommandLine, SimTakesItsOwnFlags) {
    const Options options =
        parse({"sim", "--rounds", "1000", "--seed=0", "--set", "key_nghi_nhanh=1", "--set",
               "note=a=b", "--set", "empty=", "--json", "--log", "sim.log"});
    EXPECT_EQ(options.command, Command::Sim);
    EXPECT_EQ(options.rounds, 1000);
    EXPECT_EQ(options.seed, 0u);
    // A setting is split at its first "=", so "note=a=b" has the value "a=b", and "empty=" has an
    // empty value. The pairs keep the order of the command line.
    EXPECT_THAT(options.settings,
                ElementsAre(Pair("key_nghi_nhanh", "1"), Pair("note", "a=b"), Pair("empty", "")));
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.log, "sim.log");
    EXPECT_FALSE(options.logToStandardError());
}

TEST(CommandLine, HelpAndVersionWinOverWhatFollows) {
    // The unknown flag after --help raises no error.
    EXPECT_EQ(parse({"--help", "--bogus"}).command, Command::Help);
    EXPECT_EQ(parse({"-h"}).command, Command::Help);
    EXPECT_EQ(parse({"sim", "--help"}).command, Command::Help);
    // The second --seed has a bad value, but it comes after --version and so is not reported.
    EXPECT_EQ(parse({"--seed", "3", "--version", "--seed", "abc"}).command, Command::Version);
    EXPECT_THAT(CommandLine::usage(), HasSubstr("chan sim --rounds N"));
}

// The message is matched as a part of the error's text, so a row may give just its beginning.
struct BadCase {
    std::vector<std::string_view> args;
    std::string message;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAOneLineReason) {
    try {
        // If parse returns, the next line records the failure. An exception of another type is not
        // caught here, and the test framework reports it as a failure.
        CommandLine::parse(GetParam().args);
        FAIL() << "accepted";
    } catch (const UsageError& e) {
        const std::string what = e.what();
        EXPECT_THAT(what, HasSubstr(GetParam().message));
        EXPECT_EQ(what.find('\n'), std::string::npos);
    }
}

// Several rows sit just outside a limit: 18446744073709551616 is 2^64, one past the largest seed;
// 0 rounds is one below the least; 1000000.5 is just over the longest --after. The rows with a bad
// --after value also give --headless, so that the value is the fault and not the missing companion
// flag, which has its own row. Some literals are cut in two after a hex escape because the escape
// would otherwise take in the digits or the letter that follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown flag --bogus"}, BadCase{{"-x"}, "unexpected argument \"-x\""},
        BadCase{{"play"}, "unexpected argument \"play\""},
        BadCase{{"--seed", "abc"}, "--seed wants a whole number"},
        BadCase{{"--seed", "-1"}, "not \"-1\""}, BadCase{{"--seed", "+1"}, "not \"+1\""},
        BadCase{{"--seed", "18446744073709551616"}, "--seed wants"},
        BadCase{{"--seed", "12 "}, "--seed wants"}, BadCase{{"--seed"}, "--seed needs a value"},
        BadCase{{"--seed="}, "--seed wants"},
        BadCase{{"sim", "--rounds", "-3"}, "--rounds wants a whole number from 1"},
        BadCase{{"sim", "--rounds", "0"}, "--rounds wants"},
        BadCase{{"sim", "--rounds", "1e3"}, "--rounds wants"},
        BadCase{{"sim", "--rounds", "99999999999"}, "--rounds wants"},
        BadCase{{"sim"}, "chan sim needs --rounds N"},
        BadCase{{"sim", "--rounds", "5", "--set", "novalue"}, "--set wants KEY=VALUE"},
        BadCase{{"sim", "--rounds", "5", "--set", "=1"}, "--set wants KEY=VALUE"},
        BadCase{{"sim", "--rounds", "5", "--headless"}, "--headless is not a flag of chan sim"},
        BadCase{{"--rounds", "5"}, "--rounds is not a flag of chan"},
        BadCase{{"--json"}, "--json is not a flag of chan"},
        BadCase{{"--headless=yes"}, "--headless takes no value"},
        BadCase{{"--after", "-1", "--headless"}, "--after wants seconds"},
        BadCase{{"--after", "nan", "--headless"}, "--after wants seconds"},
        BadCase{{"--after", "inf", "--headless"}, "--after wants seconds"},
        BadCase{{"--after", "2s", "--headless"}, "--after wants seconds"},
        BadCase{{"--after", "2"}, "--after needs --screenshot or --headless"},
        BadCase{{"--after", "3e9", "--headless"}, "--after wants seconds from 0 to 1000000"},
        BadCase{{"--after", "1000000.5", "--headless"}, "--after wants seconds"},
        // What the terminal shows is escaped: no control, bidirectional or broken bytes.
        BadCase{{"--bo\x1b[2Jgus"}, "unknown flag --bo\\x1b[2Jgus"},
        BadCase{{"--\xc2\x9b"
                 "31m"},
                "unknown flag --\\xc2\\x9b31m"},
        BadCase{{"--a\xe2\x80\xae"
                 "b"},
                "unknown flag --a\\xe2\\x80\\xaeb"},
        BadCase{{"--\xff\xc3"}, "unknown flag --\\xff\\xc3"},
        BadCase{{"--điểm"}, "unknown flag --điểm"},
        BadCase{{"x\ty\"z"}, "unexpected argument \"x\\x09y\\\"z\""},
        BadCase{{"--screenshot", "shot.jpg"}, "ending in .png"},
        BadCase{{"--data-dir", ""}, "--data-dir wants a directory"},
        BadCase{{"--log="}, "--log wants a file or -"},
        BadCase{{"--scene", ""}, "--scene wants a screen name"}));

} // namespace
