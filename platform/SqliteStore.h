#pragma once

#include "platform/Log.h"
#include "platform/Store.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// How SqliteStore::open reports and names a file it moves aside.
struct SqliteStoreOptions {
    // Where the line about a moved-aside or unusable file goes besides the log; null is
    // standard error.
    std::ostream* errors = nullptr;
    // Names the moved-aside file; empty is the system clock.
    std::function<std::chrono::system_clock::time_point()> clock;
    // Keys whose values are integers. A stored value of another kind under one of them, or
    // any value of a kind this store never writes (real, blob, an integer beyond 32 bits), is
    // damage that the file's own checks cannot see: the file is copied aside before anything
    // can replace that value.
    std::vector<std::string> integerKeys;
};

// The store kept between runs: one SQLite file, store.sqlite3, in the data directory.
//
// Every write is its own transaction, committed before it returns, in WAL mode with
// synchronous=FULL: the commit is on disk (the WAL is fsynced) when setInt/setText returns, so
// the value survives the process being killed and a power cut right after. Writes are rare (an
// option toggled, a score changed), so one fsync each costs nothing the player notices.
// Keys and values are always bound as parameters of statements prepared once.
//
// The values are read once, when the store opens, and served from memory after that: the
// process holds the data directory's lock, so nothing else changes the file, and no read can
// wait on a lock or fail halfway through a round. A write never waits either: when the file is
// locked by another program, the disk is full or a sync fails, the write returns false at
// once, says so (standard error and the log), keeps the value for reads and is tried again,
// with every other unsaved value, at the next write and when the store closes.
//
// An integer and a text are different kinds of value: reading a key as the other kind gives the
// caller's default. Main thread only. The Log and the errors stream must outlive the store.
class SqliteStore final : public Store {
public:
    static constexpr std::string_view FILE_NAME = "store.sqlite3";

    using Options = SqliteStoreOptions;

    // Opens DIR/store.sqlite3, creating it if missing. The caller holds the data directory's
    // lock (DataDirLock), so no other copy creates or judges the file at the same time. A file
    // that is not a readable store of this game (garbage, damaged, truncated, another
    // program's database, a newer schema) is never overwritten: it is renamed
    // store.sqlite3.corrupt-<UTC time> (with -1, -2... if that name is taken), a line says so,
    // and a fresh store is made. Damage is only believed when the whole file reads back
    // without an error and a second look agrees: a read error is not damage. Throws
    // std::runtime_error, leaving the file as it is, when it cannot be used at all (directory
    // unwritable, a read error, file read-only, locked).
    static std::unique_ptr<SqliteStore> open(const std::filesystem::path& dir, Log& log,
                                             const Options& options = {});

    // Starts SQLite, which reads the environment as it starts (where its temporary files go).
    // Call it before another thread may change the environment while a store opens on this one
    // (setenv is not safe beside a reader); open() starts it too, and reports a failure.
    static void startLibrary();

    // As open, but when the file cannot be used says so and returns a MemoryStore: the game
    // still runs, and keeps nothing after it exits.
    static std::unique_ptr<Store> openOrMemory(const std::filesystem::path& dir, Log& log,
                                               const Options& options = {});

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(std::string_view key, int defaultValue) const override;
    std::string getText(std::string_view key, std::string_view defaultValue) const override;
    bool setInt(std::string_view key, int value) override;
    bool setText(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;

    const std::filesystem::path& path() const { return path_; }

    // Tries the unsaved values again now; true when nothing is left unsaved.
    bool save() { return flush(); }
    // Writes that returned false so far, and the values still waiting to be saved.
    int failedWrites() const { return failedWrites_; }
    std::size_t unsaved() const { return pending_.size(); }

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqliteStore(sqlite3* db, std::filesystem::path path, Log& log, Values values,
                std::ostream& errors);
    bool write(std::string_view key, Value value);
    // Commits every unsaved value in one transaction; false (values kept) when it fails.
    bool flush();
    void reportFailure(const std::string& why);

    sqlite3* db_;
    std::filesystem::path path_;
    Log& log_;
    std::ostream& errors_;
    Statement upsert_;
    Values values_;
    Values pending_;
    int failedWrites_ = 0;
    bool failing_ = false;
};

} // namespace platform
