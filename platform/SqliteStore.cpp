#include "platform/SqliteStore.h"

#include "platform/MemoryStore.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Marks the file as ours in the SQLite header ("CHAN"), so another program's database is told
// apart from an old store.
constexpr int APPLICATION_ID = 0x4348414E;
constexpr int SCHEMA_VERSION = 1;
// Only while opening: a program reading the file (a backup, sqlite3) may hold it for a moment.
// After that no write waits: a frame must never stall on someone else's lock.
constexpr int OPEN_BUSY_TIMEOUT_MS = 500;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

enum class Verdict { Usable, NotAStore, Unusable };

struct Attempt {
    Verdict verdict = Verdict::Unusable;
    std::string reason;
    Db db;
};

// Damage and foreign formats mean the file is not a store; anything else (permissions, locks,
// a full disk, a read error) says nothing about the file, which must then be left alone.
bool meansNotAStore(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string describe(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    int sysErrno = sqlite3_system_errno(db);
    if (sysErrno != 0) {
        text += " (";
        text += std::strerror(sysErrno);
        text += ")";
    }
    return text;
}

Attempt failure(sqlite3* db, int code) {
    return {meansNotAStore(code) ? Verdict::NotAStore : Verdict::Unusable, describe(db), nullptr};
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Ends an open transaction after a failure without losing the message of the failure itself
// (a rollback's own "cannot rollback" would replace it).
std::string rollBack(sqlite3* db) {
    std::string why = describe(db);
    if (sqlite3_get_autocommit(db) == 0) {
        exec(db, "ROLLBACK");
    }
    return why;
}

// One-row query of one integer column.
int queryInt(sqlite3* db, const char* sql, long long& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(raw, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(raw);
    return rc;
}

// One-row query of one text column; a NULL or no row reads as "".
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(raw);
    out.clear();
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(raw, 0)) {
            out = reinterpret_cast<const char*>(text);
        }
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(raw);
    return rc;
}

bool isEmptyFile(const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec || size == 0;
}

// Reads every byte of the file, if it is there; the reason of the first read error, or "" when
// it reads back whole. Damage is only believed of a file that can be read.
std::string readError(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? "" : path.string() + ": " + std::strerror(errno);
    }
    struct stat info {};
    std::string error;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    }
    char buffer[1 << 16];
    off_t total = 0;
    while (error.empty()) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, total);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = std::strerror(errno);
        } else if (n == 0) {
            if (total < info.st_size) {
                error = "short read at byte " + std::to_string(total);
            }
            break;
        }
        total += n > 0 ? n : 0;
    }
    ::close(fd);
    return error.empty() ? "" : path.string() + ": " + error;
}

// The first creation of the table; on failure, the reason of the failure.
int initialise(sqlite3* db, std::string& why) {
    const char* sql = "BEGIN IMMEDIATE;"
                      "CREATE TABLE IF NOT EXISTS entries("
                      "  key TEXT PRIMARY KEY NOT NULL,"
                      "  value NOT NULL"
                      ") WITHOUT ROWID;"
                      "PRAGMA application_id = 1128808782;" // APPLICATION_ID
                      "PRAGMA user_version = 1;"            // SCHEMA_VERSION
                      "COMMIT;";
    static_assert(APPLICATION_ID == 1128808782 && SCHEMA_VERSION == 1);
    int rc = exec(db, sql);
    if (rc != SQLITE_OK) {
        why = rollBack(db);
    }
    return rc;
}

bool renameNoClobber(const fs::path& from, const fs::path& to, std::error_code& ec);

// Syncs the file (or folder) at path to the disk; false when it cannot be opened or synced.
bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Makes a new store whole under a temporary name and moves it to path, which must be missing
// or an empty file: the store file is then either absent or complete, and making it costs two
// syncs (the file, then its folder) where building it in place costs nine. The temporary copy
// is written unsynced, already in WAL mode and holding the table, so the first open of the
// real file changes nothing. False, leaving path as it was, when any step fails: the store is
// then made in place, as before.
bool createWhole(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    const bool missing = status.type() == fs::file_type::not_found;
    if (!missing && !(fs::is_regular_file(status) && fs::file_size(path, ec) == 0 && !ec)) {
        return false;
    }
    fs::path fresh = path;
    fresh += ".new";
    // A leftover of a run stopped while making its store: never more than a blank store.
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(fs::path(fresh) += std::string(suffix), ec);
    }
    bool made = false;
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(fresh.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Db db(raw);
        std::string mode;
        std::string why;
        made = db && rc == SQLITE_OK && exec(db.get(), "PRAGMA synchronous = OFF") == SQLITE_OK &&
               queryText(db.get(), "PRAGMA journal_mode = WAL", mode) == SQLITE_OK &&
               initialise(db.get(), why) == SQLITE_OK;
        // Closing folds the log into the file and removes it.
    }
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    made = made && syncPath(fresh, O_RDONLY) &&
           (missing ? renameNoClobber(fresh, path, ec) : (fs::rename(fresh, path, ec), !ec)) &&
           syncPath(dir, O_RDONLY | O_DIRECTORY);
    if (!made) {
        for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
            fs::remove(fs::path(fresh) += std::string(suffix), ec);
        }
    }
    return made;
}

// Opens the file with flags and decides whether it is a store of ours. A writer also sets the
// journal and makes a fresh store in an empty or missing file.
Attempt examine(const fs::path& path, int flags) {
    bool writer = (flags & SQLITE_OPEN_READWRITE) != 0;
    bool emptyFile = isEmptyFile(path);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (!db) {
        return {Verdict::Unusable, "out of memory", nullptr};
    }
    if (rc != SQLITE_OK) {
        return failure(db.get(), rc);
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), OPEN_BUSY_TIMEOUT_MS);

    long long applicationId = 0;
    long long version = 0;
    long long objects = 0;
    std::string check;
    if ((rc = queryInt(db.get(), "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        // The full check: quick_check misses keys out of order, such as one bit turning
        // one seat's score key into another's.
        (rc = queryText(db.get(), "PRAGMA integrity_check(1)", check)) != SQLITE_OK) {
        return failure(db.get(), rc);
    }
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' '); // one line on the terminal
        return {Verdict::NotAStore, "damaged: " + check, nullptr};
    }
    if ((rc = queryInt(db.get(), "PRAGMA user_version", version)) != SQLITE_OK ||
        (rc = queryInt(db.get(), "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
        return failure(db.get(), rc);
    }

    bool blank = applicationId == 0 && version == 0 && objects == 0;
    if (blank && !emptyFile) {
        // Holds nothing, but it is not ours either: keep it rather than guess.
        return {Verdict::NotAStore, "an empty database that this game did not make", nullptr};
    }
    if (!blank && applicationId != APPLICATION_ID) {
        return {Verdict::NotAStore, "another program's database", nullptr};
    }
    if (!blank && version != SCHEMA_VERSION) {
        return {Verdict::NotAStore,
                "store format " + std::to_string(version) + ", this build reads format " +
                    std::to_string(SCHEMA_VERSION),
                nullptr};
    }
    if (!blank) {
        std::string shape;
        rc = queryText(db.get(),
                       "SELECT group_concat(name || ':' || pk, ',') FROM "
                       "(SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid)",
                       shape);
        if (rc != SQLITE_OK) {
            return failure(db.get(), rc);
        }
        if (shape != "key:1,value:0") {
            return {Verdict::NotAStore, "its table has an unexpected shape", nullptr};
        }
    }

    if (!writer) {
        return {Verdict::Usable, "", nullptr};
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        // SQLite quietly opens a read-only file for reading only; every write would fail.
        return {Verdict::Unusable, "the file is read-only", nullptr};
    }
    // WAL before the first table, so even the first commit goes through the log.
    std::string mode;
    if ((rc = queryText(db.get(), "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK ||
        (rc = exec(db.get(), "PRAGMA synchronous = FULL")) != SQLITE_OK) {
        return failure(db.get(), rc);
    }
    std::string why;
    if (blank && (rc = initialise(db.get(), why)) != SQLITE_OK) {
        if (emptyFile) {
            // Only our own failed attempt is in it: leave no half-made store for the next run
            // to take for a foreign file.
            db.reset();
            std::error_code ec;
            for (std::string_view suffix : {"", "-wal", "-shm"}) {
                fs::path file = path;
                file += std::string(suffix);
                fs::remove(file, ec);
            }
        }
        return {Verdict::Unusable, why, nullptr};
    }
    sqlite3_busy_timeout(db.get(), 0);
    return {Verdict::Usable, mode, std::move(db)};
}

// A file that is there is judged first through a read-only connection, which can neither
// write into it nor fold a journal into it on closing, so a file moved aside keeps its bytes.
Attempt attemptOpen(const fs::path& path) {
    createWhole(path);
    if (!isEmptyFile(path)) {
        Attempt check = examine(path, SQLITE_OPEN_READONLY);
        if (check.verdict == Verdict::NotAStore) {
            return check;
        }
        // Usable, or undecided (a hot journal must be rolled back first): the writer decides.
    }
    // SQLite reports a directory where its journals cannot be made as a missing file; name
    // the real cause.
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (::access(dir.c_str(), W_OK) != 0 && errno != ENOENT && errno != ENOTDIR) {
        return {Verdict::Unusable,
                "the store's journal files cannot be made in " + dir.string() + ": " +
                    std::strerror(errno),
                nullptr};
    }
    return examine(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

// A verdict of damage stands only when the file and its journal read back whole and a second,
// fresh look at the file finds it not a store again; otherwise the trouble was in the reading
// (a failing disk, a short read) and the file is left where it is.
Attempt confirmDamage(const fs::path& path, Attempt first) {
    for (std::string_view suffix : {"", "-wal"}) {
        fs::path file = path;
        file += std::string(suffix);
        if (std::string error = readError(file); !error.empty()) {
            return {Verdict::Unusable, "a read error (" + error + "), not damage; left as it is",
                    nullptr};
        }
    }
    Attempt second = examine(path, SQLITE_OPEN_READONLY);
    if (second.verdict != Verdict::NotAStore) {
        return {Verdict::Unusable,
                "it read as damaged (" + first.reason + ") and then as " +
                    (second.verdict == Verdict::Usable ? std::string("sound")
                                                       : "unreadable (" + second.reason + ")") +
                    ": a read error, not damage; left as it is",
                nullptr};
    }
    return first;
}

std::string timestamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames from to to unless to exists. link()+unlink() refuses an existing name atomically;
// where links are not supported, a check before the rename does.
bool renameNoClobber(const fs::path& from, const fs::path& to, std::error_code& ec) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        ec.clear();
        return true;
    }
    if (errno == EEXIST) {
        ec = std::make_error_code(std::errc::file_exists);
        return false;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    if (fs::exists(to, ec) || ec) {
        if (!ec) {
            ec = std::make_error_code(std::errc::file_exists);
        }
        return false;
    }
    fs::rename(from, to, ec);
    return !ec;
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Moves the file and its journals aside; returns the new name of the file.
fs::path moveAside(const fs::path& path, std::chrono::system_clock::time_point now) {
    fs::path base = withSuffix(path, ".corrupt-" + timestamp(now));
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; !renameNoClobber(path, target, ec); ++n) {
        if (ec != std::errc::file_exists || n > 1000) {
            throw std::runtime_error("cannot move " + path.string() + " aside to " +
                                     target.string() + ": " + ec.message());
        }
        std::string suffix = "-"; // appended, not "-" + ..., which GCC 12 -O3 warns about
        suffix += std::to_string(n);
        target = withSuffix(base, suffix);
    }
    // Journals belong to the old file: a fresh store must not replay them.
    for (std::string_view journal : {"-wal", "-journal"}) {
        fs::path from = withSuffix(path, journal);
        if (fs::exists(from, ec) && !renameNoClobber(from, withSuffix(target, journal), ec)) {
            throw std::runtime_error("cannot move " + from.string() + " aside: " + ec.message());
        }
    }
    fs::remove(withSuffix(path, "-shm"), ec); // an index rebuilt from the WAL, no data
    return target;
}

std::ostream& errorStream(const SqliteStore::Options& options) {
    return options.errors ? *options.errors : std::cerr;
}

// Holds a bound statement until the end of the call, then makes it ready for the next one.
class Reset {
public:
    explicit Reset(sqlite3_stmt* statement) : statement_(statement) {}
    ~Reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLite binds a null pointer as NULL; an empty key or text is still a text.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return SQLITE_TOOBIG;
    }
    return sqlite3_bind_text(statement, index, text.data() ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// Every entry of the store, as the values the store gives out. A value of a kind this store
// never writes, or a text under a key that holds integers, is named in `bad` and left out.
std::map<std::string, std::variant<int, std::string>, std::less<>>
loadValues(sqlite3* db, const std::vector<std::string>& integerKeys, std::string& bad,
           std::string& error) {
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &raw, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(raw);
        if (rc != SQLITE_ROW) {
            break;
        }
        const void* keyBytes = sqlite3_column_blob(raw, 0);
        std::string key = keyBytes
                              ? std::string(static_cast<const char*>(keyBytes),
                                            static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)))
                              : std::string();
        const int type = sqlite3_column_type(raw, 1);
        const bool integerKey =
            std::find(integerKeys.begin(), integerKeys.end(), key) != integerKeys.end();
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(raw, 1);
            if (number >= INT_MIN && number <= INT_MAX) {
                values.emplace(std::move(key), static_cast<int>(number));
                continue;
            }
        } else if (type == SQLITE_TEXT && !integerKey) {
            const unsigned char* text = sqlite3_column_text(raw, 1);
            values.emplace(std::move(key),
                           std::string(reinterpret_cast<const char*>(text),
                                       static_cast<std::size_t>(sqlite3_column_bytes(raw, 1))));
            continue;
        }
        bad += (bad.empty() ? "" : ", ") + key;
    }
    if (rc != SQLITE_DONE) {
        error = describe(db);
    }
    sqlite3_finalize(raw);
    return values;
}

// A consistent copy of the whole store beside it, under a name not yet taken.
fs::path keepCopy(sqlite3* db, const fs::path& path, std::chrono::system_clock::time_point now) {
    const fs::path base = withSuffix(path, ".bad-values-" + timestamp(now));
    fs::path target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) || ec; ++n) {
        if (ec || n > 1000) {
            throw std::runtime_error("cannot keep a copy of " + path.string() + ": no free name");
        }
        std::string suffix = "-";
        suffix += std::to_string(n);
        target = withSuffix(base, suffix);
    }
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &raw, nullptr);
    if (rc == SQLITE_OK) {
        const std::string name = target.string();
        sqlite3_bind_text(raw, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(raw);
    }
    std::string why = describe(db);
    sqlite3_finalize(raw);
    if (rc != SQLITE_DONE) {
        fs::remove(target, ec);
        throw std::runtime_error("cannot keep a copy of " + path.string() + " as " +
                                 target.string() + ": " + why);
    }
    return target;
}

} // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteStore::startLibrary() {
    // A failure here fails the open after it, which says so.
    sqlite3_initialize();
}

std::unique_ptr<SqliteStore> SqliteStore::open(const fs::path& dir, Log& log,
                                               const Options& options) {
    fs::path path = dir / FILE_NAME;
    auto now = [&options] {
        return options.clock ? options.clock() : std::chrono::system_clock::now();
    };
    Attempt attempt = attemptOpen(path);
    if (attempt.verdict == Verdict::NotAStore) {
        attempt = confirmDamage(path, std::move(attempt));
    }
    if (attempt.verdict == Verdict::NotAStore) {
        fs::path kept;
        try {
            kept = moveAside(path, now());
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(path.string() + " is not a readable store (" + attempt.reason +
                                     ") and " + e.what());
        }
        std::string line = "store: " + path.string() + " is not a readable store (" +
                           attempt.reason + "); kept it as " + kept.string() +
                           " and started a fresh store";
        errorStream(options) << line << '\n';
        log.error(line);
        attempt = attemptOpen(path);
    }
    if (attempt.verdict != Verdict::Usable) {
        throw std::runtime_error("cannot open the store " + path.string() + ": " + attempt.reason);
    }
    if (attempt.reason != "wal") {
        // Still durable (synchronous=FULL with a rollback journal), only slower.
        log.info("store: the file system refused WAL mode; using the " + attempt.reason +
                 " journal");
    }
    std::string bad;
    std::string error;
    Values values = loadValues(attempt.db.get(), options.integerKeys, bad, error);
    if (!error.empty()) {
        throw std::runtime_error("cannot read the store " + path.string() + ": " + error);
    }
    if (!bad.empty()) {
        const fs::path kept = keepCopy(attempt.db.get(), path, now());
        std::string line = "store: " + path.string() + " holds values of the wrong kind (" + bad +
                           "); kept a copy as " + kept.string() +
                           " and reading them as their defaults";
        errorStream(options) << line << '\n';
        log.error(line);
    }
    log.info("store: " + path.string());
    return std::unique_ptr<SqliteStore>(
        new SqliteStore(attempt.db.release(), path, log, std::move(values), errorStream(options)));
}

std::unique_ptr<Store> SqliteStore::openOrMemory(const fs::path& dir, Log& log,
                                                 const Options& options) {
    try {
        return open(dir, log, options);
    } catch (const std::exception& e) {
        std::string line = std::string("store: ") + e.what() +
                           "; playing with a store in memory: options and scores will not be "
                           "kept after this run";
        errorStream(options) << line << '\n';
        log.error(line);
        return std::make_unique<MemoryStore>();
    }
}

SqliteStore::SqliteStore(sqlite3* db, fs::path path, Log& log, Values values, std::ostream& errors)
    : db_(db), path_(std::move(path)), log_(log), errors_(errors), values_(std::move(values)) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_,
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        std::string why = sqlite3_errmsg(db_);
        sqlite3_close_v2(db_);
        throw std::runtime_error("cannot prepare a store statement: " + why);
    }
    upsert_ = Statement(raw);
}

SqliteStore::~SqliteStore() {
    if (!pending_.empty() && !flush()) {
        std::string line = "store: " + std::to_string(pending_.size()) +
                           " value(s) could not be saved in " + path_.string() +
                           " and are lost with this run";
        errors_ << line << '\n';
        log_.error(line);
    }
    upsert_.reset();
    sqlite3_close_v2(db_);
}

int SqliteStore::getInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string SqliteStore::getText(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    const std::string* value =
        it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool SqliteStore::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool SqliteStore::write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
    if (flush()) {
        return true;
    }
    ++failedWrites_;
    return false;
}

bool SqliteStore::flush() {
    if (pending_.empty()) {
        return true;
    }
    int rc = exec(db_, "BEGIN IMMEDIATE");
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        sqlite3_stmt* statement = upsert_.get();
        Reset reset(statement);
        rc = bindText(statement, 1, it->first);
        if (rc == SQLITE_OK) {
            rc = std::visit(
                [statement](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) {
                        return sqlite3_bind_int64(statement, 2, v);
                    } else {
                        return bindText(statement, 2, v);
                    }
                },
                it->second);
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(statement);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc == SQLITE_OK) {
        rc = exec(db_, "COMMIT");
    }
    if (rc != SQLITE_OK) {
        reportFailure(rollBack(db_));
        return false;
    }
    pending_.clear();
    if (failing_) {
        failing_ = false;
        std::string line = "store: saved again in " + path_.string();
        errors_ << line << '\n';
        log_.info(line);
    }
    return true;
}

void SqliteStore::reportFailure(const std::string& why) {
    std::string keys;
    for (const auto& [key, value] : pending_) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    std::string line = "store: cannot save " + keys + " in " + path_.string() + ": " + why +
                       "; kept for this run and tried again at the next write";
    log_.error(line);
    if (!failing_) {
        // Once per run of failures: a full disk would otherwise print a line per move.
        failing_ = true;
        errors_ << line << '\n';
    }
}

bool SqliteStore::setInt(std::string_view key, int value) {
    return write(key, value);
}

bool SqliteStore::setText(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

} // namespace platform
