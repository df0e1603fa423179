#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// A file's bytes mapped read-only: pages are read from the file as they are first touched and
// stay the page cache's (shared with other readers, dropped under memory pressure), where a copy
// read whole would be the program's own memory from the start.
class MappedFile {
public:
    // Throws std::runtime_error naming the file and the reason (missing, unreadable, empty).
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace platform
