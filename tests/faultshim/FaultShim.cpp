// A test fixture preloaded into a program (LD_PRELOAD) to make chosen system calls on chosen
// files fail, so a test can show what the program does on a read error, a full disk or a failed
// sync without a broken disk.
//
// CHAN_FAULT="OP,SUFFIX,NTH[,COUNT[,ERROR]]": the NTH call (from 1) of OP on a file whose path
// ends in SUFFIX, and the COUNT-1 calls after it (COUNT 0: every call from NTH on), fail with
// ERROR. OP: read (read, pread, pread64), write (write, pwrite, pwrite64), sync (fsync,
// fdatasync). ERROR: EIO (default), ENOSPC, or SHORT (a read returns half of what it asked
// for, a write stores half). Each faulted call writes one line to CHAN_FAULT_REPORT, if set,
// so a trial can tell whether its fault was reached.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum class Op { Read, Write, Sync };

struct Plan {
    bool parsed = false;
    bool active = false;
    Op op = Op::Read;
    std::string suffix;
    long nth = 0;
    long count = 1;
    int error = EIO;
    bool shortTransfer = false;
    long seen = 0;
};

Plan& plan() {
    static Plan p;
    if (!p.parsed) {
        p.parsed = true;
        const char* plan = std::getenv("CHAN_FAULT");
        if (!plan) {
            return p;
        }
        std::string fields[5];
        int n = 0;
        for (const char* c = plan; *c && n < 5; ++c) {
            if (*c == ',') {
                ++n;
            } else {
                fields[n] += *c;
            }
        }
        p.op = fields[0] == "write" ? Op::Write : fields[0] == "sync" ? Op::Sync : Op::Read;
        p.suffix = fields[1];
        p.nth = std::atol(fields[2].c_str());
        if (!fields[3].empty()) {
            p.count = std::atol(fields[3].c_str());
        }
        p.error = fields[4] == "ENOSPC" ? ENOSPC : EIO;
        p.shortTransfer = fields[4] == "SHORT";
        p.active = p.nth > 0 && !p.suffix.empty();
    }
    return p;
}

bool matches(int fd, const std::string& suffix) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) {
        return false;
    }
    const std::string name(path, static_cast<std::size_t>(n));
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void report(const char* what, int fd) {
    if (const char* file = std::getenv("CHAN_FAULT_REPORT")) {
        if (FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "%s fd %d call %ld\n", what, fd, plan().seen);
            std::fclose(out);
        }
    }
}

// Whether this call of op on fd is to fail; counts the calls that match.
bool strike(Op op, int fd, const char* what) {
    Plan& p = plan();
    if (!p.active || p.op != op || !matches(fd, p.suffix)) {
        return false;
    }
    ++p.seen;
    const bool hit = p.seen >= p.nth && (p.count == 0 || p.seen < p.nth + p.count);
    if (hit) {
        report(what, fd);
    }
    return hit;
}

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

template <typename F, typename... Args>
ssize_t transfer(Op op, const char* name, int fd, void* buffer, size_t size, Args... rest) {
    static F next = real<F>(name);
    if (!strike(op, fd, name)) {
        return next(fd, buffer, size, rest...);
    }
    if (plan().shortTransfer && size > 1) {
        return next(fd, buffer, size / 2, rest...);
    }
    errno = plan().error;
    return -1;
}

template <typename F> int sync(const char* name, int fd) {
    static F next = real<F>(name);
    if (strike(Op::Sync, fd, name)) {
        errno = plan().error;
        return -1;
    }
    return next(fd);
}

using ReadFn = ssize_t (*)(int, void*, size_t);
using PreadFn = ssize_t (*)(int, void*, size_t, off_t);
using Pread64Fn = ssize_t (*)(int, void*, size_t, off64_t);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using Pwrite64Fn = ssize_t (*)(int, const void*, size_t, off64_t);
using SyncFn = int (*)(int);

} // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t size) {
    return transfer<ReadFn>(Op::Read, "read", fd, buffer, size);
}
ssize_t pread(int fd, void* buffer, size_t size, off_t at) {
    return transfer<PreadFn>(Op::Read, "pread", fd, buffer, size, at);
}
ssize_t pread64(int fd, void* buffer, size_t size, off64_t at) {
    return transfer<Pread64Fn>(Op::Read, "pread64", fd, buffer, size, at);
}
ssize_t write(int fd, const void* buffer, size_t size) {
    return transfer<WriteFn>(Op::Write, "write", fd, const_cast<void*>(buffer), size);
}
ssize_t pwrite(int fd, const void* buffer, size_t size, off_t at) {
    return transfer<PwriteFn>(Op::Write, "pwrite", fd, const_cast<void*>(buffer), size, at);
}
ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t at) {
    return transfer<Pwrite64Fn>(Op::Write, "pwrite64", fd, const_cast<void*>(buffer), size, at);
}
int fsync(int fd) {
    return sync<SyncFn>("fsync", fd);
}
int fdatasync(int fd) {
    return sync<SyncFn>("fdatasync", fd);
}
}
