#pragma once

#include "platform/Sound.h"

#include <functional>
#include <utility>

namespace platform {

// The vibration of a host that draws in real time (the window): a desktop has no motor, so
// each vibration is handed to the shown screen, which shakes its table.
class ShakingVibration final : public Vibration {
public:
    void vibrate() override {
        ++count_;
        if (handler_) {
            handler_();
        }
    }
    bool drawsMotion() const override { return true; }
    void setShakeHandler(const void* owner, std::function<void()> handler) override {
        owner_ = owner;
        handler_ = std::move(handler);
    }
    void clearShakeHandler(const void* owner) override {
        if (owner == owner_) {
            owner_ = nullptr;
            handler_ = {};
        }
    }

    int count() const { return count_; }

private:
    const void* owner_ = nullptr;
    std::function<void()> handler_;
    int count_ = 0;
};

} // namespace platform
