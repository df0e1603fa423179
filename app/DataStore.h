#pragma once

#include "platform/DataDirLock.h"
#include "platform/Log.h"
#include "platform/Store.h"

#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace chan {

// The store of a run and the lock that makes it the only run on its data directory. The lock
// is held as long as this object lives: keep it alive until the store is gone.
struct DataStore {
    enum class OnTrouble {
        Memory, // a store that cannot be used says so and the run plays from memory
        Fail,   // it throws: a simulated run on the player's scores must not pretend
    };

    std::optional<platform::DataDirLock> lock;
    std::unique_ptr<platform::Store> store;

    // Takes the lock on dir, then opens its store. memoryOnly: use neither the lock nor the
    // file, a store in memory only. Returns nullopt, with one line on err, when another copy
    // holds the directory. The lines about the store go to err.
    static std::optional<DataStore> open(const std::filesystem::path& dir, platform::Log& log,
                                         std::ostream& err, bool memoryOnly, OnTrouble onTrouble);

    // The files of the store (and its lock) in dir, which no output of a run may name.
    static bool isStoreFile(const std::filesystem::path& dir, const std::filesystem::path& path);

    // Throws UsageError for the first output (flag and file; nullopt for none) that names a
    // store file of dir: writing it would truncate the player's scores.
    using Output = std::pair<std::string_view, std::optional<std::filesystem::path>>;
    static void refuseStoreOutputs(const std::filesystem::path& dir,
                                   std::initializer_list<Output> outputs);
};

} // namespace chan
