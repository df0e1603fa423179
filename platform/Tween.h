#pragma once

#include "platform/Actor.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

#include <string>

namespace platform {

// Moves a node back and forth between two local positions at a steady speed, with linear
// easing, for ever (ping-pong), until the tween or the node goes. The position follows the
// scheduler's time, so a jumping host lands where a window would have been; while it runs it
// asks for frames.
class Tween final : public Actor {
public:
    // speed in units per second; a speed <= 0 or two equal ends leave the node at `from`.
    Tween(Scheduler& scheduler, Ref<Node> node, std::string name, Vec2 from, Vec2 to, double speed);

    const std::string& name() const { return name_; }
    // Where the node is `elapsed` seconds after the start.
    Vec2 positionAt(double elapsed) const;

    void onFrame() override;

private:
    Ref<Node> node_;
    std::string name_;
    Vec2 from_;
    Vec2 to_;
    double legSeconds_ = 0;
    double start_;
};

} // namespace platform
