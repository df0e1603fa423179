// The table's shake: its offsets over its 0.3 s, the node put back exactly, frames asked for only
// while it shakes, and the vibration that starts it only where the host draws motion.

#include "platform/Shake.h"

#include "platform/RecordingVibration.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/ShakingVibration.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace platform {
namespace {

class ShakeTest : public ::testing::Test {
protected:
    Scheduler scheduler;
    Scene scene;
    Node& ban = scene.root().addChild<Node>("ban");
    Shake lac{scheduler, Ref<Node>(ban)};

    // Moves time to `t` seconds after the start and runs a frame there, as a window does.
    void den(double t) {
        scheduler.advance(t - scheduler.now());
        scheduler.frame();
    }
};

TEST_F(ShakeTest, TheOffsetSwingsBothWaysAndDiesAwayWithinItsTime) {
    EXPECT_EQ(Shake::offsetAt(0.0), (Vec2{}));
    EXPECT_EQ(Shake::offsetAt(Shake::SECONDS), (Vec2{}));
    float trai = 0.0f;
    float phai = 0.0f;
    float dauMax = 0.0f;  // the largest swing in the first third
    float cuoiMax = 0.0f; // and in the last third
    for (int i = 1; i < 300; ++i) {
        const double t = Shake::SECONDS * i / 300.0;
        const Vec2 o = Shake::offsetAt(t);
        EXPECT_LE(std::abs(o.x), Shake::AMPLITUDE);
        EXPECT_LE(std::abs(o.y), Shake::AMPLITUDE);
        trai = std::min(trai, o.x);
        phai = std::max(phai, o.x);
        if (i < 100) {
            dauMax = std::max(dauMax, std::abs(o.x));
        } else if (i > 200) {
            cuoiMax = std::max(cuoiMax, std::abs(o.x));
        }
    }
    EXPECT_LT(trai, -Shake::AMPLITUDE / 2);
    EXPECT_GT(phai, Shake::AMPLITUDE / 2);
    EXPECT_LT(cuoiMax, dauMax / 2);
}

TEST_F(ShakeTest, TheNodeFollowsTheOffsetsAndGoesBackExactly) {
    ban.setPosition(12.0f, -7.0f);
    EXPECT_FALSE(scheduler.wantsFrames());
    lac.start();
    EXPECT_TRUE(scheduler.wantsFrames());
    for (const double t : {0.01, 0.05, 0.12, 0.2, 0.29}) {
        den(t);
        const Vec2 o = Shake::offsetAt(t);
        EXPECT_FLOAT_EQ(ban.position().x, 12.0f + o.x) << "at " << t;
        EXPECT_FLOAT_EQ(ban.position().y, -7.0f + o.y) << "at " << t;
    }
    den(0.31);
    EXPECT_EQ(ban.position(), (Vec2{12.0f, -7.0f}));
    EXPECT_FALSE(lac.isShaking());
    EXPECT_FALSE(scheduler.wantsFrames());
}

TEST_F(ShakeTest, ASecondShakeStartsAgainFromTheSamePlace) {
    ban.setPosition(5.0f, 5.0f);
    lac.start();
    den(0.2);
    lac.start(); // the node is off its place now
    den(0.45);   // 0.25 s into the second: still shaking
    EXPECT_TRUE(lac.isShaking());
    den(0.6);
    EXPECT_EQ(ban.position(), (Vec2{5.0f, 5.0f}));
}

TEST_F(ShakeTest, GoingAwayMidShakeLeavesTheNodeInItsPlace) {
    auto tam = std::make_unique<Shake>(scheduler, Ref<Node>(ban));
    tam->start();
    den(0.05);
    ASSERT_NE(ban.position(), (Vec2{}));
    tam.reset();
    EXPECT_EQ(ban.position(), (Vec2{}));
}

TEST(ShakingVibrationTest, HandsEachVibrationToTheScreensHandlerAndOnlyItsOwnerClearsIt) {
    ShakingVibration rung;
    EXPECT_TRUE(rung.drawsMotion());
    int lan = 0;
    int cu = 0;
    rung.setShakeHandler(&cu, [&cu] { ++cu; });
    rung.setShakeHandler(&lan, [&lan] { ++lan; }); // the next screen takes over
    rung.clearShakeHandler(&cu);                   // the old one leaving clears nothing
    rung.vibrate();
    EXPECT_EQ(lan, 1);
    EXPECT_EQ(cu, 0);
    rung.clearShakeHandler(&lan);
    rung.vibrate();
    EXPECT_EQ(lan, 1);
    EXPECT_EQ(rung.count(), 2);

    RecordingVibration headless;
    EXPECT_FALSE(headless.drawsMotion());
}

} // namespace
} // namespace platform
