#include "platform/ChildProcesses.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

extern char** environ;

namespace platform {

namespace {

constexpr std::string_view REAP = "reap";

} // namespace

ChildProcesses::ChildProcesses(Scheduler& scheduler, Log& log, std::string who)
    : actor_(scheduler), log_(log), who_(std::move(who)) {}

ChildProcesses::~ChildProcesses() {
    collect();
}

bool ChildProcesses::spawn(const std::vector<std::string>& argv) {
    collect();
    if (argv.empty() || argv[0].empty()) {
        log_.error(who_ + ": no program to start");
        return false;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    pointers.reserve(args.size() + 1);
    for (std::string& a : args) {
        pointers.push_back(a.data());
    }
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int status =
        posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, pointers.data(), environ);
    if (status != 0) {
        log_.error(who_ + ": cannot start " + argv[0] + ": " + std::strerror(status));
        return false;
    }
    children_.push_back({pid, argv[0]});
    scheduleReap();
    return true;
}

void ChildProcesses::scheduleReap() {
    if (actor_.isScheduled(REAP)) {
        return;
    }
    actor_.schedule(std::string(REAP), REAP_INTERVAL, [this] {
        collect();
        if (!children_.empty()) {
            scheduleReap();
        }
    });
}

void ChildProcesses::report(const std::string& program, int status) {
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return;
    }
    log_.error(who_ + ": " + program + " failed (status " + std::to_string(status) + ")");
}

void ChildProcesses::collect() {
    std::erase_if(children_, [this](const Child& child) {
        int status = 0;
        const pid_t done = waitpid(child.pid, &status, WNOHANG);
        if (done == child.pid) {
            report(child.program, status);
            return true;
        }
        // Gone also when it is no longer our child to wait for.
        return done < 0 && errno == ECHILD;
    });
}

void ChildProcesses::waitAll() {
    for (const Child& child : children_) {
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(child.pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (done == child.pid) {
            report(child.program, status);
        }
    }
    children_.clear();
    actor_.cancel(REAP);
}

} // namespace platform
