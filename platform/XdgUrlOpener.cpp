#include "platform/XdgUrlOpener.h"

#include <utility>

namespace platform {

XdgUrlOpener::XdgUrlOpener(Scheduler& scheduler, Log& log, std::string program)
    : log_(log), program_(std::move(program)), children_(scheduler, log, "UrlOpener") {}

bool XdgUrlOpener::open(std::string_view url) {
    if (!allowed(url)) {
        log_.error("UrlOpener: refused a link that is not a plain mailto: or https: link");
        return false;
    }
    return children_.spawn({program_, std::string(url)});
}

} // namespace platform
