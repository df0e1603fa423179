#include "platform/DataDirLock.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::DataDirLock;
using testing::HasSubstr;

class DataDirLockTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "chan-lock-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    DataDirLock::Refusal refusal;
};

TEST_F(DataDirLockTest, OneHolderAtATimeUntilItLetsGo) {
    std::optional<DataDirLock> first = DataDirLock::acquire(dir, refusal);
    ASSERT_TRUE(first) << refusal.reason;
    EXPECT_EQ(first->path(), dir / DataDirLock::FILE_NAME);

    // A second open of the file is another holder, even in the same process.
    EXPECT_FALSE(DataDirLock::acquire(dir, refusal));
    EXPECT_TRUE(refusal.heldElsewhere);
    EXPECT_THAT(refusal.reason, HasSubstr("another copy of the game is using " + dir.string()));

    DataDirLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(DataDirLock::acquire(dir, refusal)) << "a moved lock is still held";
    { DataDirLock gone = std::move(moved); }
    EXPECT_TRUE(DataDirLock::acquire(dir, refusal)) << refusal.reason;
}

TEST_F(DataDirLockTest, AKilledHolderLeavesTheDirectoryFree) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataDirLock::Refusal r;
        std::optional<DataDirLock> held = DataDirLock::acquire(dir, r);
        const char c = held ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(DataDirLock::acquire(dir, refusal));
    EXPECT_TRUE(refusal.heldElsewhere);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(DataDirLock::acquire(dir, refusal)) << refusal.reason;
}

TEST_F(DataDirLockTest, ADirectoryThatCannotHoldTheFileIsNotAnotherCopy) {
    const fs::path missing = dir / "missing";
    EXPECT_FALSE(DataDirLock::acquire(missing, refusal));
    EXPECT_FALSE(refusal.heldElsewhere);
    EXPECT_THAT(refusal.reason, HasSubstr((missing / DataDirLock::FILE_NAME).string()));
    EXPECT_THAT(refusal.reason, HasSubstr("No such file or directory"));
}

} // namespace
