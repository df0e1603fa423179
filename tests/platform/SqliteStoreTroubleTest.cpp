// The file store when something goes wrong after it opened: a file locked by another program,
// one bit flipped on disk, values of the wrong kind written by something else.

#include "platform/MemoryLog.h"
#include "platform/SqliteStore.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using chan::test::readBytes;
using chan::test::TempDir;
using chan::test::writeBytes;
using platform::SqliteStore;
using testing::HasSubstr;
using testing::Not;

long lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// A second connection to the store file, as another program would hold it.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    int exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    std::string text(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
        std::string out;
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

class StoreTrouble : public testing::Test {
protected:
    fs::path file() const { return dir.path() / SqliteStore::FILE_NAME; }
    std::unique_ptr<SqliteStore> open() {
        SqliteStore::Options o;
        o.errors = &errors;
        o.clock = [] { return std::chrono::system_clock::from_time_t(1'766'484'900); };
        o.integerKeys = {"key_diem_may1", "key_diem_may2", "key_ga"};
        return SqliteStore::open(dir.path(), log, o);
    }
    // Named files of the directory beginning with prefix.
    std::vector<fs::path> named(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with(prefix)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    TempDir dir;
    platform::MemoryLog log;
    std::ostringstream errors;
};

TEST_F(StoreTrouble, ALockedFileRefusesAWriteAtOnceAndTheNextWriteSavesItToo) {
    auto store = open();
    ASSERT_TRUE(store->setInt("key_ga", 1));
    auto other = std::make_unique<OtherProgram>(file());
    ASSERT_EQ(other->exec("BEGIN IMMEDIATE"), SQLITE_OK);

    EXPECT_FALSE(store->setInt("key_diem_may1", 5));
    EXPECT_FALSE(store->setInt("key_diem_may2", -7));
    EXPECT_EQ(store->getInt("key_diem_may1", 0), 5) << "the game goes on with its own value";
    EXPECT_EQ(store->failedWrites(), 2);
    EXPECT_EQ(store->unsaved(), 2u);
    EXPECT_THAT(errors.str(), HasSubstr("cannot save key_diem_may1"));
    EXPECT_THAT(errors.str(), HasSubstr("locked"));
    EXPECT_EQ(lines(errors.str()), 1) << "one line for a run of failures";

    other.reset();
    EXPECT_TRUE(store->setInt("key_ga", 0));
    EXPECT_EQ(store->unsaved(), 0u);
    EXPECT_THAT(errors.str(), HasSubstr("saved again"));
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("key_diem_may1", 0), 5);
    EXPECT_EQ(store->getInt("key_diem_may2", 0), -7);
    EXPECT_EQ(store->getInt("key_ga", 1), 0);
}

TEST_F(StoreTrouble, UnsavedValuesAreTriedAgainWhenTheStoreCloses) {
    auto store = open();
    {
        OtherProgram other(file());
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_FALSE(store->setText("note", "chưa lưu"));
        EXPECT_FALSE(store->save());
    }
    store.reset();
    EXPECT_EQ(open()->getText("note", ""), "chưa lưu");
    EXPECT_THAT(errors.str(), Not(HasSubstr("lost")));

    store = open();
    OtherProgram other(file());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_FALSE(store->setInt("key_ga", 0));
    store.reset();
    EXPECT_THAT(errors.str(), HasSubstr("1 value(s) could not be saved"));
}

// One bit turns one seat's key into another's: quick_check passes such a file, the full check
// does not, and the two seats' scores are never mixed.
TEST_F(StoreTrouble, AFlippedBitInAKeyIsDamage) {
    {
        auto store = open();
        for (const char* key : {"key_diem_may1", "key_diem_may2", "key_diem_may3"}) {
            ASSERT_TRUE(store->setInt(key, static_cast<int>(std::string(key).back()) * 10));
        }
    }
    std::string bytes = readBytes(file());
    const std::size_t at = bytes.find("key_diem_may2");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 12] ^= 0x01; // '2' becomes '3'
    writeBytes(file(), bytes);
    ASSERT_EQ(OtherProgram(file()).text("PRAGMA quick_check"), "ok") << "the fault it misses";

    auto store = open();
    std::vector<fs::path> kept = named("store.sqlite3.corrupt-");
    std::erase_if(kept, [](const fs::path& p) { return p.string().ends_with("-wal"); });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), bytes);
    EXPECT_THAT(errors.str(), HasSubstr("damaged"));
    EXPECT_FALSE(store->has("key_diem_may3"));
}

struct WrongKind {
    const char* name;
    const char* value; // SQL
};

const WrongKind wrongKinds[] = {
    {"text", "'12'"},
    {"real", "2.5"},
    {"blob", "x'0102'"},
    {"aboveInt", "2147483648"},
    {"belowInt", "-2147483649"},
};

// Something else wrote a value of the wrong kind under a key: the file is copied aside before
// the game can replace the value, and the line says so.
TEST_F(StoreTrouble, AValueOfTheWrongKindIsKeptInACopyBeforeAnythingReplacesIt) {
    for (const WrongKind& c : wrongKinds) {
        SCOPED_TRACE(c.name);
        for (const fs::path& old : named("store.sqlite3")) {
            fs::remove(old);
        }
        errors.str("");
        {
            auto store = open();
            ASSERT_TRUE(store->setInt("key_diem_may1", 40));
            ASSERT_TRUE(store->setInt("key_diem_may2", 8));
            ASSERT_TRUE(store->setText("label", "chữ"));
        }
        ASSERT_EQ(OtherProgram(file()).exec(std::string("UPDATE entries SET value = ") + c.value +
                                            " WHERE key = 'key_diem_may1'"),
                  SQLITE_OK);

        auto store = open();
        const std::vector<fs::path> kept = named("store.sqlite3.bad-values-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(OtherProgram(kept[0]).text("SELECT quote(value) FROM entries WHERE key = "
                                             "'key_diem_may1'"),
                  OtherProgram(file()).text(std::string("SELECT quote(") + c.value + ")"));
        EXPECT_THAT(errors.str(), HasSubstr("wrong kind (key_diem_may1)"));
        EXPECT_THAT(errors.str(), HasSubstr(kept[0].string()));
        EXPECT_EQ(lines(errors.str()), 1);
        EXPECT_EQ(store->getInt("key_diem_may1", -1), -1);
        EXPECT_EQ(store->getInt("key_diem_may2", -1), 8);
        EXPECT_EQ(store->getText("label", ""), "chữ");
    }
}

} // namespace
