#include "platform/Shake.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

Shake::Shake(Scheduler& scheduler, Ref<Node> node) : Actor(scheduler), node_(std::move(node)) {}

Shake::~Shake() {
    // A node left off its place would stay there.
    finish();
}

Vec2 Shake::offsetAt(double elapsed) {
    if (elapsed <= 0 || elapsed >= SECONDS) {
        return {};
    }
    const double left = 1.0 - elapsed / SECONDS;
    const double swing = std::sin(2.0 * std::numbers::pi * SWINGS_PER_SECOND * elapsed);
    // Mostly sideways, a little up and down at half the pace, so it reads as a shake.
    const double bob = std::sin(std::numbers::pi * SWINGS_PER_SECOND * elapsed);
    return {static_cast<float>(AMPLITUDE * left * swing),
            static_cast<float>(AMPLITUDE * 0.3 * left * bob)};
}

void Shake::start() {
    if (!node_) {
        return;
    }
    if (!shaking_) {
        rest_ = node_->position();
    }
    started_ = scheduler().now();
    shaking_ = true;
    requestFrames(true);
}

void Shake::finish() {
    if (shaking_ && node_) {
        node_->setPosition(rest_);
    }
    shaking_ = false;
    requestFrames(false);
}

void Shake::onFrame() {
    if (!shaking_) {
        return;
    }
    const double elapsed = scheduler().now() - started_;
    if (!node_ || elapsed >= SECONDS) {
        finish();
        return;
    }
    node_->setPosition(rest_ + offsetAt(elapsed));
}

} // namespace platform
