#include "platform/AssetDir.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::AssetDir;

// A prefix as `cmake --install` lays it out: bin/chan and, when asked, share/chan/cards.atlas.
class Prefix {
public:
    explicit Prefix(bool withAssets) {
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("chan-asset-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(root_ / "bin");
        std::ofstream(root_ / "bin" / "chan") << "";
        if (withAssets) {
            fs::create_directories(root_ / "share" / "chan");
            std::ofstream(root_ / "share" / "chan" / AssetDir::MARKER) << "";
        }
    }
    ~Prefix() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path program() const { return root_ / "bin" / "chan"; }
    fs::path assets() const { return root_ / "share" / "chan"; }

private:
    fs::path root_;
};

TEST(AssetDir, InstalledFolderBesideTheBinaryWinsOverTheSourceTree) {
    const Prefix prefix(true);
    EXPECT_EQ(AssetDir::choose(std::nullopt, prefix.program(), "/src/assets"), prefix.assets());
}

TEST(AssetDir, EnvironmentWinsAndEmptyCountsAsUnset) {
    const Prefix prefix(true);
    EXPECT_EQ(AssetDir::choose("/mine", prefix.program(), "/src/assets"), "/mine");
    EXPECT_EQ(AssetDir::choose("", prefix.program(), "/src/assets"), prefix.assets());
}

TEST(AssetDir, ABuildTreeBinaryOrAnUnknownOneUsesTheSourceTree) {
    const Prefix prefix(false); // a bin/ folder with no assets beside it
    EXPECT_EQ(AssetDir::choose(std::nullopt, prefix.program(), "/src/assets"), "/src/assets");
    EXPECT_EQ(AssetDir::choose(std::nullopt, fs::path(), "/src/assets"), "/src/assets");
}

TEST(AssetDir, RunningProgramIsThisTest) {
    const fs::path program = AssetDir::runningProgram();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(fs::exists(program));
}

} // namespace
