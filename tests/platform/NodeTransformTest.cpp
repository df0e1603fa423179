#include "platform/Node.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace {

using platform::Node;
using platform::Scene;
using platform::Transform;
using platform::Vec2;

constexpr float EPS = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}

struct Placement {
    Vec2 position;
    float rotation;
    Vec2 scale;
};

TEST(NodeTransformTest, ChildWorldTransformFollowsItsParent) {
    struct Case {
        const char* what;
        Placement parent;
        Placement child;
        Vec2 worldPosition;
        float worldRotation;
        Vec2 worldScale;
    };
    const Case cases[] = {
        {"offset only", {{100, 50}, 0, {1, 1}}, {{10, 20}, 0, {1, 1}}, {110, 70}, 0, {1, 1}},
        {"parent turned a quarter",
         {{0, 0}, 90, {1, 1}},
         {{10, 0}, 0, {1, 1}},
         {0, 10},
         90,
         {1, 1}},
        {"parent turned half", {{5, 5}, 180, {1, 1}}, {{10, 0}, 15, {1, 1}}, {-5, 5}, 195, {1, 1}},
        {"parent scaled", {{0, 0}, 0, {2, 3}}, {{10, 10}, 0, {0.5f, 1}}, {20, 30}, 0, {1, 3}},
        {"scaled then turned",
         {{100, 0}, 90, {2, 2}},
         {{10, 0}, -90, {1.1f, 1.1f}},
         {100, 20},
         0,
         {2.2f, 2.2f}},
        {"child turned, offset unturned",
         {{0, 0}, 0, {1, 1}},
         {{0, 30}, 45, {1, 1}},
         {0, 30},
         45,
         {1, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Scene scene;
        Node& parent = scene.root().addChild<Node>("parent");
        parent.setPosition(test.parent.position);
        parent.setRotation(test.parent.rotation);
        parent.setScale(test.parent.scale);
        Node& child = parent.addChild<Node>("child");
        child.setPosition(test.child.position);
        child.setRotation(test.child.rotation);
        child.setScale(test.child.scale);

        expectNear(child.worldPosition(), test.worldPosition);
        EXPECT_NEAR(child.worldRotation(), test.worldRotation, EPS);
        expectNear(child.worldScale(), test.worldScale);
        // And back: the world point maps to the child's origin.
        expectNear(child.toLocal(test.worldPosition), {0, 0});
    }
}

TEST(NodeTransformTest, PointsOfARotatedNodeTurnAboutItsOrigin) {
    // A card turned about its lower edge: the face 30 above the pivot swings with it.
    Scene scene;
    Node& card = scene.root().addChild<Node>("card");
    card.setPosition(200, -300);
    card.setRotation(-90);
    expectNear(card.toWorld({0, 30}), {230, -300});
    expectNear(card.toLocal({230, -300}), {0, 30});
}

TEST(NodeTransformTest, SetWorldRotationCancelsTheAncestorsTurn) {
    Scene scene;
    Node& fan = scene.root().addChild<Node>("fan");
    fan.setRotation(10);
    Node& grid = fan.addChild<Node>("grid");
    grid.setRotation(5);
    Node& card = grid.addChild<Node>("card");

    card.setWorldRotation(35);
    EXPECT_NEAR(card.rotation(), 20, EPS);
    EXPECT_NEAR(card.worldRotation(), 35, EPS);
    card.setWorldRotation(0);
    EXPECT_NEAR(card.worldRotation(), 0, EPS);
    EXPECT_NEAR(card.rotation(), -15, EPS);
}

TEST(NodeTransformTest, SetWorldPositionPlacesThroughTurnedAndScaledParents) {
    Scene scene;
    Node& parent = scene.root().addChild<Node>("parent");
    parent.setPosition(-100, 40);
    parent.setRotation(30);
    parent.setScale(0.7f);
    Node& child = parent.addChild<Node>("child");
    child.setWorldPosition({250, -120});
    expectNear(child.worldPosition(), {250, -120});
}

TEST(NodeTransformTest, ZeroScaleMapsBackToTheOriginInsteadOfInfinity) {
    const Transform flat{{10, 10}, 0, {0, 1}};
    const Vec2 local = flat.applyInverse({50, 20});
    EXPECT_EQ(local.x, 0.0f);
    EXPECT_NEAR(local.y, 10, EPS);
}

// Tap routing composes with a turn worked out once: it must give what compose() gives, to the
// last bit, so a tap lands on the same button either way.
TEST(NodeTransformTest, ComposingWithAGivenTurnIsExact) {
    const Transform outers[] = {{{0, 0}, 0, {1, 1}},           {{-300, 120}, 12.5f, {1.1f, 1.1f}},
                                {{40, -7}, -90, {0.7f, 0.7f}}, {{3, 4}, 187.25f, {2, 0.5f}},
                                {{0, 0}, -0.0f, {1, 1}},       {{1, 1}, 1e-6f, {0, 1}}};
    const Transform locals[] = {
        {{0, 30}, 0, {1, 1}}, {{-17.5f, 74}, 180, {1, 1}}, {{12, -3}, -37.5f, {0.8f, 0.8f}}};
    for (const Transform& outer : outers) {
        for (const Transform& local : locals) {
            EXPECT_EQ(outer.compose(local, outer.turn()), outer.compose(local))
                << outer.rotation << " " << local.rotation;
        }
    }
    EXPECT_FALSE(Transform{}.turn().turned);
    EXPECT_TRUE((Transform{{}, 12.5f, {1, 1}}.turn().turned));
}

// Worked out from an ancestor's world transform, a node's own comes out as its full walk gives
// it, to the last bit; so does one the ancestor is not above, and the ancestor itself.
TEST(NodeTransformTest, WorldTransformBelowAnAncestorIsTheSameAsTheWholeWalk) {
    Scene scene;
    Node& table = scene.root().addChild<Node>("table");
    table.setPosition(13.5f, -7.25f);
    table.setScale(0.93f);
    Node& seat = table.addChild<Node>("seat");
    seat.setRotation(-90.0f);
    seat.setPosition(-520.0f, 40.0f);
    Node& card = seat.addChild<Node>("card");
    card.setRotation(12.5f);
    card.setScale(1.1f);
    card.setPosition(33.3f, 0.7f);
    Node& face = card.addChild<Node>("body").addChild<Node>("face");
    face.setPosition(0.0f, 50.0f);
    Node& elsewhere = scene.root().addChild<Node>("elsewhere");
    elsewhere.setRotation(30.0f);
    elsewhere.setPosition(5.0f, 5.0f);

    const Transform tTable = table.worldTransform();
    EXPECT_EQ(face.worldTransformBelow(table, tTable), face.worldTransform());
    EXPECT_EQ(card.worldTransformBelow(seat, seat.worldTransform()), card.worldTransform());
    EXPECT_EQ(table.worldTransformBelow(table, tTable), tTable);
    EXPECT_EQ(elsewhere.worldTransformBelow(table, tTable), elsewhere.worldTransform());
}

} // namespace
