#pragma once

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Screens.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The host's side of Screens: the screens by name, the one shown, and the queued change that
// the host applies between frames.
class ScreenDirector final : public Screens {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    ScreenDirector(Log& log, int width, int height);
    ~ScreenDirector() override;

    // Makes name loadable. A second add under the same name replaces the factory.
    void add(std::string name, Factory factory);
    bool has(std::string_view name) const;
    // The loadable names, in alphabetical order.
    std::vector<std::string> names() const;

    void load(std::string_view name) override;
    std::string_view current() const override { return currentName_; }
    void quit() override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void setBackHandler(std::function<void()> handler) override;
    void setCloseHandler(std::function<void()> handler) override;

    // For the host. Makes the queued change, if any: the back handler is cleared, the shown
    // screen destroyed, then the new one made. True when a screen was changed. An exception
    // from a factory propagates, with no screen shown.
    bool applyPending();
    bool hasPending() const { return pending_.has_value(); }
    Screen* screen() const { return screen_.get(); }
    // The back key went down: runs the handler, if one is set.
    void pressBack();
    // The player asked to close the program: runs the close handler, or quits without one.
    void pressClose();
    void resize(int width, int height);
    // Destroys the shown screen now (the host's shutdown, before the services go).
    void close();

private:
    Log& log_;
    int width_;
    int height_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::optional<std::string> pending_;
    std::string currentName_;
    std::unique_ptr<Screen> screen_;
    std::function<void()> backHandler_;
    std::function<void()> closeHandler_;
    bool quitRequested_ = false;
};

} // namespace platform
