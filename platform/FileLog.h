#pragma once

#include "platform/StreamLog.h"

#include <filesystem>
#include <fstream>

namespace platform {

// The log in a file, appended to run after run; each run begins with a "started" line.
class FileLog final : public StreamLog {
public:
    static constexpr const char* FILE_NAME = "chan.log";

    // Opens path for appending. Throws std::runtime_error naming the file when it cannot.
    explicit FileLog(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    // A line could not be written (a full disk): the log is not whole.
    bool failed() { return !file_.flush(); }

private:
    std::filesystem::path path_;
    std::ofstream file_;
};

} // namespace platform
