#include "app/DataStore.h"

#include "app/CommandLine.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "widgets/HangSo.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace chan {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> integerKeys() {
    std::vector<std::string> keys;
    for (std::string_view key :
         {HangSo::KEY_DIEM_NGUOI_CHOI, HangSo::KEY_DIEM_MAY1, HangSo::KEY_DIEM_MAY2,
          HangSo::KEY_DIEM_MAY3, HangSo::KEY_DUNG, HangSo::KEY_TIENG, HangSo::KEY_GA,
          HangSo::KEY_U_4_11, HangSo::KEY_NANG_CAO, HangSo::KEY_NGHI_NHANH}) {
        keys.emplace_back(key);
    }
    return keys;
}

// The same file, whether or not either name exists yet.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) {
            return same;
        }
    }
    const fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && left == right;
}

} // namespace

std::optional<DataStore> DataStore::open(const fs::path& dir, platform::Log& log, std::ostream& err,
                                         bool memoryOnly, OnTrouble onTrouble) {
    DataStore result;
    // The run goes on with a store in memory; the line says why.
    auto inMemory = [&](const std::string& why) {
        const std::string line = "store: " + why +
                                 "; playing with a store in memory: options and scores will not "
                                 "be kept after this run";
        err << line << '\n';
        log.error(line);
        result.store = std::make_unique<platform::MemoryStore>();
        return std::move(result);
    };
    if (memoryOnly) {
        return inMemory("--memory-store");
    }
    platform::DataDirLock::Refusal refusal;
    result.lock = platform::DataDirLock::acquire(dir, refusal);
    if (!result.lock) {
        if (refusal.heldElsewhere) {
            err << "chan: " << refusal.reason << "; close it first, or "
                << (onTrouble == OnTrouble::Memory ? "add --memory-store" : "leave out --data-dir")
                << " to play without keeping scores\n";
            log.error(refusal.reason);
            return std::nullopt;
        }
        if (onTrouble == OnTrouble::Fail) {
            throw std::runtime_error(refusal.reason);
        }
        return inMemory(refusal.reason);
    }
    platform::SqliteStore::Options options;
    options.errors = &err;
    options.integerKeys = integerKeys();
    result.store = onTrouble == OnTrouble::Memory
                       ? platform::SqliteStore::openOrMemory(dir, log, options)
                       : platform::SqliteStore::open(dir, log, options);
    return result;
}

bool DataStore::isStoreFile(const fs::path& dir, const fs::path& path) {
    for (std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
        fs::path file = dir / platform::SqliteStore::FILE_NAME;
        file += std::string(suffix);
        if (sameFile(path, file)) {
            return true;
        }
    }
    return sameFile(path, dir / platform::DataDirLock::FILE_NAME);
}

void DataStore::refuseStoreOutputs(const fs::path& dir, std::initializer_list<Output> outputs) {
    for (const auto& [flag, file] : outputs) {
        if (file && isStoreFile(dir, *file)) {
            throw UsageError(std::string(flag) + " names " + file->string() +
                             ", a file of the game's store in " + dir.string() +
                             "; choose another file");
        }
    }
}

} // namespace chan
