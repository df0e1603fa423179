#include "platform/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace platform {

std::optional<DataDirLock> DataDirLock::acquire(const std::filesystem::path& dir,
                                                Refusal& refusal) {
    std::filesystem::path path = dir / FILE_NAME;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A lock file left by an earlier run locks as well through a read-only descriptor; the
        // store then names what a read-only directory really prevents.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        refusal = {false,
                   "cannot make the lock file " + path.string() + ": " + std::strerror(errno)};
        return std::nullopt;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            refusal = {true, "another copy of the game is using " + dir.string() + " (it holds " +
                                 path.string() + ")"};
        } else {
            refusal = {false, "cannot lock " + path.string() + ": " + std::strerror(error)};
        }
        return std::nullopt;
    }
    return DataDirLock(fd, std::move(path));
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases the lock; the file stays, so no other process races to make it
    }
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

} // namespace platform
