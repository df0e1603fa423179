#pragma once

#include <functional>
#include <string_view>

namespace platform {

// What game code may ask of the screen host.
class Screens {
public:
    virtual ~Screens() = default;

    // Asks for the screen of that name. The change is queued and made between frames: the
    // screen that asked finishes its current work and is destroyed before the new one is made.
    // Of several requests before the change, the last wins. An unknown name is logged as an
    // error and changes nothing.
    virtual void load(std::string_view name) = 0;
    // The name of the screen shown (empty before the first).
    virtual std::string_view current() const = 0;

    // Asks the host to end the program once the current frame is over.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;

    // The screen's size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Runs handler when the back key goes down (Escape on a desktop). One handler at a time:
    // setting one replaces the last, and a screen change clears it, so a destroyed screen's
    // handler never runs.
    virtual void setBackHandler(std::function<void()> handler) = 0;

    // Runs handler when the player asks to close the program (the window's close button, a
    // desktop's quit), instead of quitting at once: a screen can ask before a round in progress
    // is lost. Without one, closing quits. Cleared by a screen change, like the back handler.
    virtual void setCloseHandler(std::function<void()> handler) = 0;
};

} // namespace platform
