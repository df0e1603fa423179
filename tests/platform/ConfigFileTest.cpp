// The player's settings file: key = value lines, read without ever stopping the game.

#include "platform/ConfigFile.h"

#include "platform/MemoryLog.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ConfigFileTest, ReadsKeysTrimmedAndSkipsCommentsAndBadLines) {
    platform::MemoryLog log;
    const platform::ConfigFile config =
        platform::ConfigFile::parse("# the game's links\n"
                                    "  store_page =  https://example.invalid/a=b  \r\n"
                                    "\n"
                                    "feedback_email=gop-y@example.invalid\n"
                                    "no equals sign here\n"
                                    "= no key\n"
                                    "social_page =\n"
                                    "store_page = https://example.invalid/later",
                                    log);
    EXPECT_EQ(config.get("store_page"), "https://example.invalid/later");
    EXPECT_EQ(config.get("feedback_email"), "gop-y@example.invalid");
    EXPECT_EQ(config.get("social_page", "unset"), "");
    EXPECT_EQ(config.get("missing", "unset"), "unset");
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(log.contains("line 5"));
    EXPECT_TRUE(log.contains("line 6"));
}

TEST(ConfigFileTest, MissingFileIsEmptyAndUnreadableOneIsLogged) {
    platform::MemoryLog log;
    const fs::path dir = fs::temp_directory_path() / ("chan-config-" + std::to_string(::getpid()));
    fs::create_directories(dir / "chan.conf");
    EXPECT_EQ(platform::ConfigFile::load(dir / "none.conf", log).get("k", "d"), "d");
    EXPECT_TRUE(log.errors().empty());
    // A directory where the file should be.
    EXPECT_EQ(platform::ConfigFile::load(dir / "chan.conf", log).get("k", "d"), "d");
    EXPECT_EQ(log.errors().size(), 1u);
    std::ofstream(dir / "good.conf") << "k = v\n";
    EXPECT_EQ(platform::ConfigFile::load(dir / "good.conf", log).get("k"), "v");
    fs::remove_all(dir);
}

TEST(ConfigFileTest, DefaultPathFollowsTheXdgRules) {
    using Env = std::map<std::string, std::string>;
    const auto path = [](Env env) {
        return platform::ConfigFile::defaultPath(
            [env](std::string_view name) -> std::optional<std::string> {
                const auto it = env.find(std::string(name));
                return it == env.end() ? std::nullopt : std::optional(it->second);
            });
    };
    EXPECT_EQ(path({{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}}), "/x/chan/chan.conf");
    // A relative or empty XDG_CONFIG_HOME is ignored.
    EXPECT_EQ(path({{"XDG_CONFIG_HOME", "rel"}, {"HOME", "/h"}}), "/h/.config/chan/chan.conf");
    EXPECT_EQ(path({{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}}), "/h/.config/chan/chan.conf");
    EXPECT_EQ(path({}), "");
}

} // namespace
