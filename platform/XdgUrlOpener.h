#pragma once

#include "platform/ChildProcesses.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/UrlOpener.h"

#include <string>

namespace platform {

// Opens links on a desktop with xdg-open. The program is started directly (no shell), with the
// link as its one argument, so no character of the link is ever read as a command. It is not
// waited for; finished handlers are collected in the background (see ChildProcesses).
class XdgUrlOpener final : public UrlOpener {
public:
    static constexpr const char* PROGRAM = "xdg-open";

    // program: what to run, looked up on PATH when it holds no '/'; tests pass their own.
    XdgUrlOpener(Scheduler& scheduler, Log& log, std::string program = PROGRAM);

    bool open(std::string_view url) override;

    // Handlers started and not yet collected.
    std::size_t running() const { return children_.running(); }
    void collect() { children_.collect(); }
    void waitAll() { children_.waitAll(); }

private:
    Log& log_;
    std::string program_;
    ChildProcesses children_;
};

} // namespace platform
