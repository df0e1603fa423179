// Other programs on a desktop: found by desktop entry or on PATH, started directly, ids checked.

#include "platform/DesktopAppBridge.h"
#include "platform/MemoryLog.h"
#include "platform/Scheduler.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AppBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("chan-apps-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "data" / "applications");
        fs::create_directories(dir / "bin");
        std::ofstream(dir / "data" / "applications" / "org.example.Game.desktop")
            << "[Desktop Entry]\nType=Application\nName=Game\nExec=true\n";
        // A program that writes its arguments beside itself; and a launcher that does the same.
        for (const char* name : {"cards-game", "launcher"}) {
            const fs::path p = dir / "bin" / name;
            std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\n";
            fs::permissions(p, fs::perms::owner_all);
        }
        std::ofstream(dir / "bin" / "not-executable") << "x";
        env = {{"XDG_DATA_HOME", (dir / "data").string()},
               {"XDG_DATA_DIRS", (dir / "none").string()},
               {"PATH", "relative/bin:" + (dir / "bin").string()}};
    }
    void TearDown() override { fs::remove_all(dir); }

    platform::DesktopAppBridge bridge() {
        return platform::DesktopAppBridge(
            scheduler, log,
            [this](std::string_view name) -> std::optional<std::string> {
                const auto it = env.find(std::string(name));
                return it == env.end() ? std::nullopt : std::optional(it->second);
            },
            (dir / "bin" / "launcher").string());
    }
    std::string output(const char* program) const {
        std::ifstream in(dir / "bin" / (std::string(program) + ".out"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir;
    std::map<std::string, std::string> env;
    platform::Scheduler scheduler;
    platform::MemoryLog log;
};

TEST_F(AppBridgeTest, IdsAreChecked) {
    for (const char* bad :
         {"", "../bin/sh", "-h", ".hidden", "a b", "a/b", "a;b", "ch\xe1\xba\xafn"}) {
        EXPECT_FALSE(platform::AppBridge::validId(bad)) << bad;
    }
    for (const char* good : {"org.example.Game", "cards-game", "a_b.c-d"}) {
        EXPECT_TRUE(platform::AppBridge::validId(good)) << good;
    }
    EXPECT_FALSE(platform::AppBridge::validId(std::string(256, 'a')));
}

TEST_F(AppBridgeTest, FindsEntriesAndProgramsOnly) {
    auto b = bridge();
    EXPECT_TRUE(b.isInstalled("org.example.Game"));
    EXPECT_TRUE(b.isInstalled("cards-game"));
    EXPECT_FALSE(b.isInstalled("not-executable"));
    EXPECT_FALSE(b.isInstalled("missing"));
    // A path in the id never escapes the folders looked in.
    EXPECT_FALSE(b.isInstalled("../bin/cards-game"));
}

TEST_F(AppBridgeTest, StartsProgramsDirectlyAndEntriesThroughTheLauncher) {
    auto b = bridge();
    ASSERT_TRUE(b.launch("cards-game"));
    ASSERT_TRUE(b.launch("org.example.Game"));
    EXPECT_FALSE(b.launch("missing"));
    b.children().waitAll();
    // Started with no arguments at all.
    EXPECT_EQ(output("cards-game"), "\n");
    EXPECT_EQ(output("launcher"), "org.example.Game\n");
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
