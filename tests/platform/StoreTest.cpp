#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "tests/support/TempDir.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

namespace {

namespace fs = std::filesystem;
using platform::MemoryStore;
using platform::SqliteStore;
using platform::Store;
using testing::HasSubstr;

using chan::test::readBytes;
using chan::test::TempDir;
using chan::test::writeBytes;

// ---- The contract, run against both stores -------------------------------------------------

struct Kind {
    const char* name;
    std::function<std::unique_ptr<Store>(const fs::path& dir, platform::Log& log)> make;
};

class StoreContract : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override { store = GetParam().make(dir.path(), log); }
    TempDir dir;
    platform::MemoryLog log;
    std::unique_ptr<Store> store;
};

using Value = std::variant<int, std::string>;

struct RoundTrip {
    const char* name;
    std::string key;
    Value value;
};

const RoundTrip roundTrips[] = {
    {"zero", "key_ga", 0},
    {"negativeScore", "key_diem_may1", -1250},
    {"intMin", "a", INT_MIN},
    {"intMax", "b", INT_MAX},
    {"vietnameseText", "label", std::string("Luật ù 4-11 ")},
    {"emptyText", "empty", std::string()},
    {"textWithNul", "nul", std::string("a\0b", 3)},
    {"largeText", "image", std::string(1 << 20, 'Q')},
    {"emptyKey", "", 7},
    {"quoteInKey", "x'); DROP TABLE entries; --", 3},
    {"vietnameseKey", "điểm", 9},
};

TEST_P(StoreContract, ReadsBackWhatWasWrittenAndOnlyAsItsOwnKind) {
    for (const RoundTrip& c : roundTrips) {
        SCOPED_TRACE(c.name);
        if (const int* number = std::get_if<int>(&c.value)) {
            ASSERT_TRUE(store->setInt(c.key, *number));
            EXPECT_EQ(store->getInt(c.key, 12345), *number);
            EXPECT_EQ(store->getText(c.key, "dflt"), "dflt");
        } else {
            const std::string& text = std::get<std::string>(c.value);
            ASSERT_TRUE(store->setText(c.key, text));
            EXPECT_EQ(store->getText(c.key, "dflt"), text);
            EXPECT_EQ(store->getInt(c.key, 12345), 12345);
        }
        EXPECT_TRUE(store->has(c.key));
    }
}

TEST_P(StoreContract, UnwrittenKeysReadAsTheCallersDefault) {
    EXPECT_FALSE(store->has("key_tieng"));
    EXPECT_EQ(store->getInt("key_tieng", 1), 1);
    EXPECT_EQ(store->getInt("key_tieng", 0), 0);
    EXPECT_EQ(store->getText("key_tieng", "mặc định"), "mặc định");
    EXPECT_EQ(store->getText("key_tieng", {}), "");
}

TEST_P(StoreContract, AWriteReplacesTheValueAndItsKind) {
    ASSERT_TRUE(store->setInt("k", 1));
    ASSERT_TRUE(store->setInt("k", 0));
    EXPECT_EQ(store->getInt("k", 5), 0);
    ASSERT_TRUE(store->setText("k", "chữ"));
    EXPECT_EQ(store->getInt("k", 5), 5);
    EXPECT_EQ(store->getText("k", ""), "chữ");
}

TEST_P(StoreContract, KeysAreExactBytes) {
    // Names differing only in case are different options; a key is its view's bytes, not the
    // text up to the next NUL.
    ASSERT_TRUE(store->setInt("key_U_4_11", 1));
    ASSERT_TRUE(store->setInt("key_u_4_11", 0));
    std::string_view longer = "key_gaXYZ";
    ASSERT_TRUE(store->setInt(longer.substr(0, 6), 4));
    ASSERT_TRUE(store->setText(std::string_view{}, "empty view"));

    EXPECT_EQ(store->getInt("key_U_4_11", -1), 1);
    EXPECT_EQ(store->getInt("key_u_4_11", -1), 0);
    EXPECT_EQ(store->getInt("key_ga", -1), 4);
    EXPECT_FALSE(store->has("key_gaXYZ"));
    EXPECT_EQ(store->getText("", "-"), "empty view");
    ASSERT_TRUE(store->setText("v", std::string_view{}));
    EXPECT_EQ(store->getText("v", "dflt"), "");
}

TEST_P(StoreContract, AKeyLookingLikeSqlIsOnlyAKey) {
    ASSERT_TRUE(store->setInt("key_diem_nguoi_choi", 40));
    ASSERT_TRUE(store->setInt("x' OR '1'='1", 1));
    ASSERT_TRUE(store->setText("'); DELETE FROM entries; --", "t"));
    EXPECT_EQ(store->getInt("key_diem_nguoi_choi", 0), 40);
    EXPECT_FALSE(store->has("key_diem_may1"));
    EXPECT_EQ(store->getInt("x' OR '1'='1", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothStores, StoreContract,
    testing::Values(Kind{"Memory", [](const fs::path&,
                                      platform::Log&) { return std::make_unique<MemoryStore>(); }},
                    Kind{"Sqlite",
                         [](const fs::path& dir, platform::Log& log) -> std::unique_ptr<Store> {
                             return SqliteStore::open(dir, log);
                         }}),
    [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

TEST(MemoryStore, ARefusedWriteChangesNothing) {
    MemoryStore store;
    ASSERT_TRUE(store.setInt("k", 1));
    store.failWrites(true);
    EXPECT_FALSE(store.setInt("k", 2));
    EXPECT_FALSE(store.setText("t", "x"));
    EXPECT_EQ(store.getInt("k", 0), 1);
    EXPECT_FALSE(store.has("t"));
    EXPECT_EQ(store.writeCount(), 1);
}

// ---- The file store ------------------------------------------------------------------------

class SqliteStoreFile : public testing::Test {
protected:
    fs::path file() const { return dir.path() / "store.sqlite3"; }
    SqliteStore::Options options() {
        SqliteStore::Options o;
        o.errors = &errors;
        o.clock = [] {
            std::tm when{};
            when.tm_year = 2026 - 1900;
            when.tm_mon = 11;
            when.tm_mday = 23;
            when.tm_hour = 10;
            when.tm_min = 15;
            return std::chrono::system_clock::from_time_t(timegm(&when));
        };
        return o;
    }
    std::unique_ptr<SqliteStore> open() { return SqliteStore::open(dir.path(), log, options()); }
    fs::path aside(std::string_view suffix = "") const {
        fs::path p = dir.path() / "store.sqlite3.corrupt-20261223T101500Z";
        p += std::string(suffix);
        return p;
    }

    TempDir dir;
    platform::MemoryLog log;
    std::ostringstream errors;
};

TEST_F(SqliteStoreFile, ValuesSurviveReopening) {
    {
        auto store = open();
        ASSERT_TRUE(store->setInt("key_diem_may2", -30));
        ASSERT_TRUE(store->setText("anh", "iVBORw0KGgo="));
        EXPECT_EQ(store->path(), file());
    }
    auto store = open();
    EXPECT_EQ(store->getInt("key_diem_may2", 0), -30);
    EXPECT_EQ(store->getText("anh", ""), "iVBORw0KGgo=");
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SqliteStoreFile, AWriteThatReturnedSurvivesTheProcessBeingKilled) {
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(written[0]);
        platform::MemoryLog childLog;
        auto store = SqliteStore::open(dir.path(), childLog);
        bool ok = store->setInt("key_diem_nguoi_choi", 125) && store->setText("t", "còn");
        char signal = ok ? '1' : '0';
        if (write(written[1], &signal, 1) != 1) {
            _exit(3);
        }
        for (;;) {
            pause(); // killed here, the store never closed
        }
    }
    close(written[1]);
    char signal = 0;
    ASSERT_EQ(read(written[0], &signal, 1), 1);
    close(written[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(signal, '1');

    auto store = open();
    EXPECT_EQ(store->getInt("key_diem_nguoi_choi", 0), 125);
    EXPECT_EQ(store->getText("t", ""), "còn");
    EXPECT_FALSE(fs::exists(aside()));
}

// Bytes of a real store holding a few values, closed cleanly.
std::string storeBytes(const fs::path& dir) {
    platform::MemoryLog quiet;
    {
        auto store = SqliteStore::open(dir, quiet);
        for (int i = 0; i < 200; ++i) {
            store->setText("key" + std::to_string(i), std::string(40, 'v'));
        }
    }
    std::string bytes = readBytes(dir / "store.sqlite3");
    fs::remove(dir / "store.sqlite3");
    return bytes;
}

// A database made by something else, through SQLite itself.
std::string databaseBytes(const fs::path& dir, const char* sql) {
    fs::path path = dir / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = readBytes(path);
    fs::remove(path);
    return bytes;
}

struct Unreadable {
    const char* name;
    std::function<std::string(const fs::path& dir)> bytes;
    const char* reason; // part of the line that explains it
};

const Unreadable unreadables[] = {
    {"garbage", [](const fs::path&) { return std::string(5000, '\x5a'); }, "not a database"},
    {"textFile", [](const fs::path&) { return std::string("key_ga=1\nkey_tieng=0\n"); },
     "not a database"},
    {"truncatedToHeader", [](const fs::path& d) { return storeBytes(d).substr(0, 100); }, ""},
    {"truncatedInAPage", [](const fs::path& d) { return storeBytes(d).substr(0, 6000); }, ""},
    {"truncatedToFirstPage", [](const fs::path& d) { return storeBytes(d).substr(0, 4096); }, ""},
    {"pageOverwritten",
     [](const fs::path& d) {
         std::string bytes = storeBytes(d);
         bytes.replace(4096, 4096, std::string(4096, '\x7f'));
         return bytes;
     },
     ""},
    {"anotherProgramsDatabase",
     [](const fs::path& d) {
         return databaseBytes(d, "CREATE TABLE scores(name TEXT, points INT);"
                                 "INSERT INTO scores VALUES('x', 1);");
     },
     "another program"},
    {"emptyDatabaseOfAnotherProgram",
     [](const fs::path& d) {
         return databaseBytes(d, "PRAGMA user_version = 5; PRAGMA user_version = 0;");
     },
     "did not make"},
    {"newerStoreFormat",
     [](const fs::path& d) {
         return databaseBytes(d, "PRAGMA application_id = 1128808782; PRAGMA user_version = 2;"
                                 "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value "
                                 "NOT NULL, kind INT) WITHOUT ROWID;");
     },
     "format 2"},
    {"ourIdButAnotherTable",
     [](const fs::path& d) {
         return databaseBytes(d, "PRAGMA application_id = 1128808782; PRAGMA user_version = 1;"
                                 "CREATE TABLE entries(name TEXT, value);");
     },
     "unexpected shape"},
};

TEST_F(SqliteStoreFile, AFileThatIsNotAStoreIsKeptAsideAndAFreshStoreUsed) {
    for (const Unreadable& c : unreadables) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        fs::path path = caseDir.path() / "store.sqlite3";
        fs::path kept = caseDir.path() / "store.sqlite3.corrupt-20261223T101500Z";
        std::string original = c.bytes(caseDir.path());
        ASSERT_FALSE(original.empty());
        writeBytes(path, original);
        platform::MemoryLog caseLog;
        std::ostringstream caseErrors;
        SqliteStore::Options o = options();
        o.errors = &caseErrors;

        auto store = SqliteStore::open(caseDir.path(), caseLog, o);

        EXPECT_EQ(readBytes(kept), original);
        ASSERT_EQ(caseLog.errors().size(), 1u);
        EXPECT_THAT(caseLog.errors()[0], HasSubstr(kept.string()));
        EXPECT_THAT(caseLog.errors()[0], HasSubstr(c.reason));
        EXPECT_EQ(caseErrors.str(), caseLog.errors()[0] + "\n");
        EXPECT_FALSE(store->has("key0"));
        EXPECT_TRUE(store->setInt("key_ga", 0));
        store.reset();
        EXPECT_EQ(SqliteStore::open(caseDir.path(), caseLog, o)->getInt("key_ga", 1), 0);
        EXPECT_EQ(caseLog.errors().size(), 1u) << "the fresh store reopens without complaint";
    }
}

TEST_F(SqliteStoreFile, AnEarlierKeptFileIsNotOverwritten) {
    writeBytes(aside(), "first");
    writeBytes(aside("-1"), "second");
    writeBytes(file(), std::string(3000, '#'));

    auto store = open();

    EXPECT_EQ(readBytes(aside()), "first");
    EXPECT_EQ(readBytes(aside("-1")), "second");
    EXPECT_EQ(readBytes(aside("-2")), std::string(3000, '#'));
    EXPECT_THAT(errors.str(), HasSubstr(aside("-2").string()));
}

TEST_F(SqliteStoreFile, TheJournalOfAKeptFileGoesWithIt) {
    writeBytes(file(), std::string(3000, '#'));
    writeBytes(dir.path() / "store.sqlite3-wal", "old log");

    auto store = open();

    EXPECT_EQ(readBytes(aside("-wal")), "old log");
    ASSERT_TRUE(store->setInt("k", 2));
    EXPECT_EQ(store->getInt("k", 0), 2);
}

TEST_F(SqliteStoreFile, AnEmptyFileBecomesAStoreInPlace) {
    writeBytes(file(), "");
    auto store = open();
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_TRUE(store->setInt("k", 1));
}

// A new store appears whole under its own name (made aside, then moved in): already in WAL
// mode and holding its table, with nothing of the making left beside it, whether the file was
// missing, empty, or a run stopped while making it left its pieces.
TEST_F(SqliteStoreFile, ANewStoreIsMadeWholeAndLeavesNothingBeside) {
    const fs::path fresh = dir.path() / "store.sqlite3.new";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing", [] {}},
        {"empty", [&] { writeBytes(file(), ""); }},
        {"left pieces",
         [&] {
             writeBytes(fresh, "half a store");
             writeBytes(fs::path(fresh) += "-wal", "half a log");
         }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            fs::remove(entry.path());
        }
        setUp();
        {
            auto store = open();
            EXPECT_TRUE(store->setInt("key_diem_may1", 12));
        }
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_THAT(names, testing::ElementsAre("store.sqlite3"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* mode = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
        sqlite3_finalize(mode);
        sqlite3_close(db);
        EXPECT_EQ(open()->getInt("key_diem_may1", 0), 12);
        EXPECT_TRUE(log.errors().empty());
        EXPECT_EQ(errors.str(), "");
    }
}

TEST_F(SqliteStoreFile, ADirectoryThatCannotHoldTheFileFallsBackToMemory) {
    fs::path notADirectory = dir.path() / "plain-file";
    writeBytes(notADirectory, "x");

    EXPECT_THROW(SqliteStore::open(notADirectory, log, options()), std::runtime_error);

    auto store = SqliteStore::openOrMemory(notADirectory, log, options());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_TRUE(store->setInt("key_ga", 0));
    EXPECT_EQ(store->getInt("key_ga", 1), 0);
    EXPECT_THAT(errors.str(), HasSubstr("in memory"));
    EXPECT_THAT(errors.str(), HasSubstr(notADirectory.string()));
    ASSERT_FALSE(log.errors().empty());
    EXPECT_THAT(log.errors().back(), HasSubstr("in memory"));
    EXPECT_EQ(readBytes(notADirectory), "x");
}

TEST_F(SqliteStoreFile, AnUnusableDirectoryLeavesAnUnreadableFileWhereItIs) {
    // A read-only directory cannot take the kept file nor a fresh one: the player's file must
    // stay untouched and the game run from memory.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only directories";
    }
    writeBytes(file(), std::string(3000, '#'));
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto store = SqliteStore::openOrMemory(dir.path(), log, options());
    fs::permissions(dir.path(), fs::perms::owner_all);

    EXPECT_EQ(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_EQ(readBytes(file()), std::string(3000, '#'));
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_THAT(errors.str(), HasSubstr("in memory"));
}

TEST_F(SqliteStoreFile, AReadOnlyFileIsLeftAloneAndTheGameRunsFromMemory) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only files";
    }
    open()->setInt("key_diem_may3", 8);
    fs::permissions(file(), fs::perms::owner_read);
    auto store = SqliteStore::openOrMemory(dir.path(), log, options());
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_THAT(errors.str(), HasSubstr("read-only"));
    EXPECT_EQ(open()->getInt("key_diem_may3", 0), 8);
}

} // namespace
