#include "platform/ScreenDirector.h"

#include <utility>

namespace platform {

ScreenDirector::ScreenDirector(Log& log, int width, int height)
    : log_(log), width_(width), height_(height) {}

ScreenDirector::~ScreenDirector() {
    close();
}

void ScreenDirector::add(std::string name, Factory factory) {
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

bool ScreenDirector::has(std::string_view name) const {
    return factories_.contains(name);
}

std::vector<std::string> ScreenDirector::names() const {
    std::vector<std::string> result;
    for (const auto& [name, factory] : factories_) {
        result.push_back(name);
    }
    return result;
}

void ScreenDirector::load(std::string_view name) {
    if (!has(name)) {
        log_.error("no screen named \"" + std::string(name) + "\"; staying on \"" + currentName_ +
                   "\"");
        return;
    }
    pending_ = std::string(name);
}

void ScreenDirector::setBackHandler(std::function<void()> handler) {
    backHandler_ = std::move(handler);
}

void ScreenDirector::setCloseHandler(std::function<void()> handler) {
    closeHandler_ = std::move(handler);
}

bool ScreenDirector::applyPending() {
    if (!pending_) {
        return false;
    }
    const std::string name = std::exchange(pending_, std::nullopt).value();
    close();
    log_.info("screen " + name);
    screen_ = factories_.at(name)();
    currentName_ = name;
    return true;
}

void ScreenDirector::pressBack() {
    if (backHandler_) {
        // A copy: the handler may replace itself (a screen change clears it only later, but a
        // screen may set a new one).
        const std::function<void()> handler = backHandler_;
        handler();
    }
}

void ScreenDirector::pressClose() {
    if (!closeHandler_) {
        quit();
        return;
    }
    const std::function<void()> handler = closeHandler_;
    handler();
}

void ScreenDirector::resize(int width, int height) {
    width_ = width;
    height_ = height;
}

void ScreenDirector::close() {
    backHandler_ = nullptr;
    closeHandler_ = nullptr;
    // Moved out first: the screen's destructor may ask for things of this director.
    std::unique_ptr<Screen> old = std::move(screen_);
    currentName_.clear();
    old.reset();
    backHandler_ = nullptr; // in case the old screen's destructor set one
    closeHandler_ = nullptr;
}

} // namespace platform
