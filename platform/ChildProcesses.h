#pragma once

#include "platform/Actor.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// Programs the game hands something to (a link handler, another app), started directly with
// posix_spawnp (no shell: every argument reaches the program as it is) and never waited for.
// Finished children are collected every REAP_INTERVAL seconds while any runs, at each new start
// and when this goes, so none is left defunct.
class ChildProcesses {
public:
    static constexpr double REAP_INTERVAL = 0.5;

    // who: names the owner in log lines.
    ChildProcesses(Scheduler& scheduler, Log& log, std::string who);
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // argv[0] is the program, looked up on PATH when it holds no '/'. False (logged) when it
    // cannot be started.
    bool spawn(const std::vector<std::string>& argv);

    // Children started and not yet collected.
    std::size_t running() const { return children_.size(); }
    // Collects the children that have finished, without waiting.
    void collect();
    // Waits for every child started (tests, and a shutdown that wants no stray children).
    void waitAll();

private:
    // Logs a child that failed.
    void report(const std::string& program, int status);
    void scheduleReap();

    struct Child {
        pid_t pid;
        std::string program;
    };

    Actor actor_;
    Log& log_;
    std::string who_;
    std::vector<Child> children_;
};

} // namespace platform
