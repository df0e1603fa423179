// The game against a failing disk, a second copy and a tiny file system, run as a child process
// so that the fault shim can be preloaded into it and a file system mounted for it alone.

#include "ChildRun.h"
#include "platform/DataDirLock.h"
#include "platform/MemoryLog.h"
#include "platform/SqliteStore.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using chan::test::ChildResult;
using chan::test::runChild;
using chan::test::runWithFault;
using testing::HasSubstr;
using testing::Not;

using chan::test::TempDir;

bool anyNamed(const fs::path& dir, const std::string& part) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int storedInt(const fs::path& dir, const char* key) {
    platform::MemoryLog log;
    return platform::SqliteStore::open(dir, log)->getInt(key, -999999);
}

class StoreFaults : public testing::Test {
protected:
    void SetUp() override {
        data = scratch.path() / "data";
        fs::create_directories(data);
    }
    // A store with scores in it, made by a clean run of the simulator.
    void makeStore(const fs::path& dir) {
        ChildResult clean =
            runWithFault({"sim", "--rounds", "4", "--seed", "3", "--data-dir", dir.string()}, "",
                         scratch.path());
        ASSERT_EQ(clean.status, 0) << clean.err;
    }
    void playSomeRounds() {
        makeStore(data);
        scores = storedScores();
    }
    std::vector<int> storedScores() {
        std::vector<int> now;
        for (const char* key :
             {"key_diem_nguoi_choi", "key_diem_may1", "key_diem_may2", "key_diem_may3"}) {
            now.push_back(storedInt(data, key));
        }
        return now;
    }

    TempDir scratch;
    fs::path data;
    std::vector<int> scores;
};

// Every single failed or short read while the store is opened: the file is never taken for a
// damaged one, and the scores in it are still there afterwards.
TEST_F(StoreFaults, AReadErrorAtStartupNeverMovesAHealthyStoreAside) {
    playSomeRounds();
    for (const char* kind : {"EIO", "SHORT"}) {
        for (int nth = 1; nth <= 14; ++nth) {
            SCOPED_TRACE(std::string(kind) + " at read " + std::to_string(nth));
            const ChildResult run = runWithFault(
                {"--headless", "--data-dir", data.string()},
                "read,store.sqlite3," + std::to_string(nth) + ",1," + kind, scratch.path());
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_FALSE(anyNamed(data, "corrupt")) << run.err;
            if (run.err.find("store") != std::string::npos) {
                EXPECT_THAT(run.err, HasSubstr("in memory"));
            }
            EXPECT_EQ(storedScores(), scores);
        }
    }
}

struct WriteFault {
    const char* name;
    const char* fault;
    bool recovers; // the disk works again after the fault
};

const WriteFault writeFaults[] = {
    {"diskFull", "write,store.sqlite3-wal,1,0,ENOSPC", false},
    {"syncFails", "sync,store.sqlite3-wal,1,0,EIO", false},
    {"oneSyncFails", "sync,store.sqlite3-wal,3,1,EIO", true},
    {"oneWriteFails", "write,store.sqlite3-wal,2,1,EIO", true},
};

// A write that fails is reported on standard error and the run fails; a disk that recovers gets
// every score in the end, because the unsaved values go with the next write.
TEST_F(StoreFaults, AFailedWriteIsReportedAndTriedAgain) {
    for (const WriteFault& c : writeFaults) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        makeStore(caseDir.path());
        const ChildResult run = runWithFault({"sim", "--rounds", "6", "--seed", "9", "--json",
                                              "--data-dir", caseDir.path().string()},
                                             c.fault, scratch.path());
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_THAT(run.err, HasSubstr("cannot save"));
        EXPECT_THAT(run.err, HasSubstr("write(s) to the store failed"));
        if (c.recovers) {
            EXPECT_THAT(run.err, HasSubstr("saved again"));
            // The summary's final scores are the ones on disk.
            const fs::path dir = caseDir.path();
            EXPECT_THAT(run.out, HasSubstr("\"stored_scores\":{\"Bạn\":" +
                                           std::to_string(storedInt(dir, "key_diem_nguoi_choi")) +
                                           ",\"Chánh Tổng\":" +
                                           std::to_string(storedInt(dir, "key_diem_may1"))));
        }
    }
}

TEST_F(StoreFaults, ASecondCopyOnTheSameDirectorySaysSoAndKeepsOff) {
    playSomeRounds();
    platform::DataDirLock::Refusal refusal;
    std::optional<platform::DataDirLock> held = platform::DataDirLock::acquire(data, refusal);
    ASSERT_TRUE(held) << refusal.reason;

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--data-dir", data.string()},
          {"sim", "--rounds", "2", "--data-dir", data.string()}}) {
        const ChildResult second = runWithFault(args, "", scratch.path());
        EXPECT_EQ(second.status, 1);
        EXPECT_THAT(second.err, HasSubstr("another copy of the game is using"));
        EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    }
    const ChildResult memory = runWithFault(
        {"--headless", "--memory-store", "--data-dir", data.string()}, "", scratch.path());
    EXPECT_EQ(memory.status, 0) << memory.err;
    EXPECT_THAT(memory.err, HasSubstr("in memory"));

    held.reset();
    EXPECT_EQ(storedScores(), scores);
    const ChildResult after =
        runWithFault({"--headless", "--data-dir", data.string()}, "", scratch.path());
    EXPECT_EQ(after.status, 0) << after.err;
}

// Outputs that cannot be written whole fail the run instead of claiming success.
TEST_F(StoreFaults, AnOutputOnAFullDiskFailsTheRun) {
    const fs::path fullPng = scratch.path() / "full.png";
    fs::create_symlink("/dev/full", fullPng);
    const std::vector<std::vector<std::string>> runs = {
        {"sim", "--rounds", "3", "--events", "/dev/full"},
        {"sim", "--rounds", "3", "--log", "/dev/full"},
        {"--scene", "PhongChoi", "--after", "5", "--data-dir", data.string(), "--screenshot",
         fullPng.string()},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args.back());
        const ChildResult run = runWithFault(args, "", scratch.path());
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_THAT(run.err, HasSubstr("cannot write"));
        EXPECT_THAT(run.out, Not(HasSubstr("wrote")));
    }
}

// A file system of a few pages, mounted for the child alone: the event log fills it, then the
// store cannot grow. The run fails and says which outputs are incomplete.
TEST_F(StoreFaults, ATinyFileSystemFailsTheRunAndSaysWhy) {
    const fs::path mount = scratch.path() / "tiny";
    fs::create_directories(mount);
    const std::string script =
        "mount -t tmpfs -o size=96k tmpfs \"$1\" || exit 77; shift; exec \"$@\"";
    const std::vector<std::string> probe = {"unshare", "-rm", "sh",           "-c",
                                            script,    "sh",  mount.string(), "true"};
    if (runChild(probe, {}, scratch.path()).status != 0) {
        GTEST_SKIP() << "cannot mount a private tmpfs here (no unshare or no user namespaces)";
    }
    const ChildResult run =
        runChild({"unshare", "-rm", "sh", "-c", script, "sh", mount.string(),
                  chan::test::gameBinary(), "sim", "--rounds", "300", "--seed", "2", "--data-dir",
                  mount.string(), "--events", (mount / "events.txt").string()},
                 {}, scratch.path());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("cannot write the event log"));
}

// A store that cannot even be made the first time: the line names the real error, and no
// half-made file is left for the next run to take for a foreign one.
TEST_F(StoreFaults, AFailedFirstCreationNamesItsCauseAndLeavesNothing) {
    // A new store is made aside and moved in; a fault there leaves it to be made in place. A
    // full disk under both ways runs from memory, saying why, and leaves no file behind.
    struct Case {
        const char* fault;
        bool madeInPlace;
    };
    for (const Case& c : {Case{"write,-wal,1,0,ENOSPC", false},
                          Case{"write,store.sqlite3.new-wal,1,1,ENOSPC", true},
                          Case{"sync,store.sqlite3.new,1,0", true}}) {
        SCOPED_TRACE(c.fault);
        TempDir caseDir;
        const ChildResult run = runWithFault({"--headless", "--data-dir", caseDir.path().string()},
                                             c.fault, scratch.path());
        EXPECT_EQ(run.status, 0) << run.err;
        if (c.madeInPlace) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_THAT(run.err, HasSubstr("in memory"));
            EXPECT_THAT(run.err, Not(HasSubstr("cannot rollback")));
            EXPECT_THAT(run.err, testing::AnyOf(HasSubstr("full"), HasSubstr("I/O error")));
        }
        EXPECT_EQ(fs::exists(caseDir.path() / "store.sqlite3"), c.madeInPlace);
        for (const char* piece : {".new", ".new-wal", ".new-shm", ".new-journal"}) {
            EXPECT_FALSE(fs::exists(caseDir.path() / (std::string("store.sqlite3") + piece)))
                << piece;
        }

        const ChildResult next =
            runWithFault({"--headless", "--data-dir", caseDir.path().string()}, "", scratch.path());
        EXPECT_EQ(next.err, "");
    }
}

// A directory mounted read-only for the child: the line names the journal files that cannot
// be made there, not a missing file, and the scores stay as they were.
TEST_F(StoreFaults, AReadOnlyDirectorySaysTheJournalCannotBeMade) {
    playSomeRounds();
    const std::string script = "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" "
                               "|| exit 77; shift; exec \"$@\"";
    const ChildResult run = runChild({"unshare", "-rm", "sh", "-c", script, "sh", data.string(),
                                      chan::test::gameBinary(), "--headless", "--data-dir",
                                      data.string(), "--log", "-"},
                                     {}, scratch.path());
    if (run.status == 77) {
        GTEST_SKIP() << "cannot make a private read-only mount here";
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("journal files cannot be made"));
    EXPECT_THAT(run.err, HasSubstr("Read-only file system"));
    EXPECT_THAT(run.err, Not(HasSubstr("No such file")));
    EXPECT_EQ(storedScores(), scores);
}

} // namespace
