#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// One running game per data directory: an advisory lock (flock) on DIR/chan.lock, held for as
// long as the object lives. The kernel drops it when the process ends, even by SIGKILL, so a
// crash never leaves the directory locked. The lock is taken before the store is opened, so a
// store is created and checked by one process at a time.
class DataDirLock {
public:
    static constexpr const char* FILE_NAME = "chan.lock";

    // What acquire found when it could not take the lock.
    struct Refusal {
        bool heldElsewhere = false; // another process holds it
        std::string reason;         // one line, naming the file
    };

    // Takes the lock without waiting. On failure returns nullopt and fills refusal.
    static std::optional<DataDirLock> acquire(const std::filesystem::path& dir, Refusal& refusal);

    ~DataDirLock();
    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    DataDirLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::filesystem::path path_;
};

} // namespace platform
