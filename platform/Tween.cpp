#include "platform/Tween.h"

#include <cmath>
#include <utility>

namespace platform {

Tween::Tween(Scheduler& scheduler, Ref<Node> node, std::string name, Vec2 from, Vec2 to,
             double speed)
    : Actor(scheduler), node_(std::move(node)), name_(std::move(name)), from_(from), to_(to),
      start_(scheduler.now()) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (speed > 0 && distance > 0) {
        legSeconds_ = distance / speed;
    }
    requestFrames(legSeconds_ > 0);
}

Vec2 Tween::positionAt(double elapsed) const {
    if (legSeconds_ <= 0 || elapsed <= 0) {
        return from_;
    }
    // 0 to 1 on the way out, 1 to 0 on the way back.
    const double phase = std::fmod(elapsed / legSeconds_, 2.0);
    const auto t = static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
    return Vec2{from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
}

void Tween::onFrame() {
    if (!node_) {
        requestFrames(false);
        return;
    }
    node_->setPosition(positionAt(scheduler().now() - start_));
}

} // namespace platform
