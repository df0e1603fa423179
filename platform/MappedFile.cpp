#include "platform/MappedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::runtime_error failure(const std::filesystem::path& file, const std::string& why) {
    return std::runtime_error("cannot read " + file.string() + ": " + why);
}

} // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw failure(file, std::strerror(errno));
    }
    struct stat info {};
    std::string why;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (info.st_size == 0) {
        why = "the file is empty";
    } else {
        size_ = static_cast<std::size_t>(info.st_size);
        void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            why = std::strerror(errno);
        } else {
            data_ = mapped;
        }
    }
    // The mapping keeps the file's pages; the descriptor is no longer needed.
    ::close(fd);
    if (!data_) {
        throw failure(file, why);
    }
}

MappedFile::~MappedFile() {
    ::munmap(data_, size_);
}

} // namespace platform
