#pragma once

#include "platform/Actor.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace platform {

// Shakes a node side to side about its place for a short while, the swing dying away, then puts
// it back exactly where it was. Driven by the scheduler's time: it asks for frames only while it
// shakes. Presentation only: nothing waits on it.
class Shake final : public Actor {
public:
    static constexpr double SECONDS = 0.3;
    static constexpr float AMPLITUDE = 9.0f; // logical units at the start
    static constexpr double SWINGS_PER_SECOND = 18.0;

    Shake(Scheduler& scheduler, Ref<Node> node);
    ~Shake() override;

    // Starts (or starts again) from the node's resting place.
    void start();
    bool isShaking() const { return shaking_; }

    // How far the node sits from its place `elapsed` seconds into a shake.
    static Vec2 offsetAt(double elapsed);

    void onFrame() override;

private:
    void finish();

    Ref<Node> node_;
    Vec2 rest_;
    double started_ = 0;
    bool shaking_ = false;
};

} // namespace platform
