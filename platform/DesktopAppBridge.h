#pragma once

#include "platform/AppBridge.h"
#include "platform/ChildProcesses.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Other programs on a desktop: an id is installed when a desktop entry `<id>.desktop` lies in
// the applications folder of an XDG data directory ($XDG_DATA_HOME, else ~/.local/share, then
// $XDG_DATA_DIRS, else /usr/local/share:/usr/share), or a program of that name is on PATH.
// A program is started directly; an entry through the desktop's launcher (gtk-launch), with the
// id as its one argument. Never through a shell.
class DesktopAppBridge final : public AppBridge {
public:
    static constexpr const char* LAUNCHER = "gtk-launch";

    DesktopAppBridge(Scheduler& scheduler, Log& log, DataDir::Environment environment,
                     std::string launcher = LAUNCHER);

    bool isInstalled(std::string_view id) override;
    bool launch(std::string_view id) override;

    // The desktop entry of an id, if there is one.
    std::optional<std::filesystem::path> desktopEntry(std::string_view id) const;
    // The program of that name on PATH, if there is one.
    std::optional<std::filesystem::path> program(std::string_view id) const;

    ChildProcesses& children() { return children_; }

private:
    DataDir::Environment environment_;
    std::string launcher_;
    ChildProcesses children_;
};

} // namespace platform
