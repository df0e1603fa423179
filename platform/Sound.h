#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Named clips played once, and the interface volume (1 full, 0 silent).
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(std::string_view clip) = 0;
    virtual void setVolume(float volume) = 0;
    virtual float volume() const = 0;
};

// A short shake of the device; on a desktop, of the table.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void vibrate() = 0;

    // Whether the host draws in real time, so that screens may show motion (cards that glide,
    // the table's shake). A headless host does not: nothing it runs waits on frames for motion,
    // and a seeded run stays the same.
    virtual bool drawsMotion() const { return false; }
    // Where the host draws motion, vibrate() also calls the handler a screen set here (the table
    // screen shakes its table). One handler at a time, kept with its owner, so that a screen
    // going away clears only its own.
    virtual void setShakeHandler(const void* owner, std::function<void()> handler) {
        (void)owner;
        (void)handler;
    }
    virtual void clearShakeHandler(const void* owner) { (void)owner; }
};

} // namespace platform
