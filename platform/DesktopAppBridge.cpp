#include "platform/DesktopAppBridge.h"

#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) {
            parts.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

} // namespace

DesktopAppBridge::DesktopAppBridge(Scheduler& scheduler, Log& log, DataDir::Environment environment,
                                   std::string launcher)
    : environment_(std::move(environment)), launcher_(std::move(launcher)),
      children_(scheduler, log, "AppBridge") {}

std::optional<fs::path> DesktopAppBridge::desktopEntry(std::string_view id) const {
    if (!validId(id)) {
        return std::nullopt;
    }
    std::vector<fs::path> dirs;
    if (auto home = environment_("XDG_DATA_HOME"); home && fs::path(*home).is_absolute()) {
        dirs.emplace_back(*home);
    } else if (auto h = environment_("HOME"); h && !h->empty()) {
        dirs.push_back(fs::path(*h) / ".local" / "share");
    }
    const std::optional<std::string> list = environment_("XDG_DATA_DIRS");
    for (const std::string& d :
         split(list && !list->empty() ? *list : "/usr/local/share:/usr/share")) {
        if (fs::path(d).is_absolute()) {
            dirs.emplace_back(d);
        }
    }
    for (const fs::path& d : dirs) {
        const fs::path entry = d / "applications" / (std::string(id) + ".desktop");
        std::error_code ec;
        if (fs::is_regular_file(entry, ec)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> DesktopAppBridge::program(std::string_view id) const {
    if (!validId(id)) {
        return std::nullopt;
    }
    const std::optional<std::string> path = environment_("PATH");
    for (const std::string& d : split(path.value_or(""))) {
        if (!fs::path(d).is_absolute()) {
            continue; // a relative PATH entry would depend on where the game was started
        }
        const fs::path candidate = fs::path(d) / std::string(id);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool DesktopAppBridge::isInstalled(std::string_view id) {
    return program(id) || desktopEntry(id);
}

bool DesktopAppBridge::launch(std::string_view id) {
    if (const std::optional<fs::path> p = program(id)) {
        return children_.spawn({p->string()});
    }
    if (desktopEntry(id)) {
        return children_.spawn({launcher_, std::string(id)});
    }
    return false;
}

} // namespace platform
