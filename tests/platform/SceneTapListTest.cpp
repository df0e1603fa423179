// The scene routes taps through a list of its shown buttons, kept between changes. Whatever
// changes the tree, a tap must reach the button a plain walk of the tree finds: checked here
// against such a walk after each of many seeded random changes.

#include "platform/Button.h"
#include "platform/Rng.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::Node;
using platform::Rng;
using platform::Scene;
using platform::Vec2;

void everyNode(Node& node, std::vector<Node*>& into) {
    into.push_back(&node);
    for (Node* child : node.children()) {
        everyNode(*child, into);
    }
}

// The reference: every button of the tree tested on its own, the highest depth winning and the
// later in tree order among equals.
Button* walkedButtonAt(const Scene& scene, Vec2 point) {
    std::vector<Node*> nodes;
    everyNode(const_cast<Node&>(scene.root()), nodes);
    Button* best = nullptr;
    for (Node* node : nodes) {
        auto* button = dynamic_cast<Button*>(node);
        if (button && button->isShownInTree() && button->isEnabled() &&
            button->touchContains(point) && (!best || button->depth() >= best->depth())) {
            best = button;
        }
    }
    return best;
}

std::vector<Button*> walkedShownButtons(const Scene& scene) {
    std::vector<Node*> nodes;
    everyNode(const_cast<Node&>(scene.root()), nodes);
    std::vector<Button*> shown;
    for (Node* node : nodes) {
        auto* button = dynamic_cast<Button*>(node);
        if (button && button->isShownInTree() && button->isEnabled()) {
            shown.push_back(button);
        }
    }
    return shown;
}

// A card of the table: a pivot node, a tappable face, parts that are no buttons.
Node& card(Node& parent, int depth) {
    Node& pivot = parent.addChild<Node>("card");
    Button& face = pivot.addChild<Button>("face");
    face.setSize(60, 90);
    face.setDepth(depth);
    face.addChild<Node>("mark").addChild<platform::Sprite>("glyph");
    return pivot;
}

float coordinate(Rng& rng) {
    return static_cast<float>(rng.range(-300, 301));
}

TEST(SceneTapList, ATapReachesWhatAWalkOfTheTreeFindsAfterEveryChange) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng rng(seed);
        Scene scene;
        Scene other; // buttons moved into another scene must leave this one's list
        for (int i = 0; i < 12; ++i) {
            card(i % 2 ? scene.root() : scene.root().addChild<Node>("row"), rng.range(0, 4));
        }
        for (int step = 0; step < 150; ++step) {
            std::vector<Node*> nodes;
            everyNode(scene.root(), nodes);
            Node& node = *nodes[static_cast<std::size_t>(rng.range(0, int(nodes.size())))];
            Node& target = *nodes[static_cast<std::size_t>(rng.range(0, int(nodes.size())))];
            auto* button = dynamic_cast<Button*>(&node);
            switch (rng.range(0, 11)) {
            case 0:
                node.setShown(!node.isShown());
                break;
            case 1:
                node.setPosition(coordinate(rng), coordinate(rng));
                break;
            case 2:
                node.setRotation(static_cast<float>(rng.range(-90, 91)));
                break;
            case 3:
                node.setScale(static_cast<float>(rng.range(0, 4)) / 2.0f);
                break;
            case 4:
                if (node.parent() && !node.isAncestorOf(target)) {
                    target.adopt(node);
                }
                break;
            case 5:
                node.destroy();
                break;
            case 6:
                card(node, rng.range(0, 4));
                break;
            case 7:
                if (node.parent()) {
                    other.root().addChild<Node>("away").adopt(node);
                }
                break;
            case 8:
                // Read without a change of revision: the list must not keep them.
                if (button) {
                    button->setTouchSize(coordinate(rng) + 300, coordinate(rng) + 300);
                }
                break;
            case 9:
                if (button) {
                    button->setDepth(rng.range(0, 4));
                }
                break;
            default:
                // On its own: enabling or disabling a button must reach the list by itself.
                if (button) {
                    button->setEnabled(!button->isEnabled());
                }
                break;
            }
            scene.collectGarbage();
            for (int p = 0; p < 10; ++p) {
                const Vec2 point{coordinate(rng), coordinate(rng)};
                ASSERT_EQ(scene.buttonAt(point), walkedButtonAt(scene, point)) << "step " << step;
            }
            ASSERT_EQ(scene.shownButtons(), walkedShownButtons(scene)) << "step " << step;
        }
    }
}

TEST(SceneTapList, KeysFollowTheButtonsThatCanTakeThem) {
    Scene scene;
    Button& under = scene.root().addChild<Button>("under");
    Button& over = scene.root().addChild<Node>("panel").addChild<Button>("over");
    over.setDepth(3);
    EXPECT_EQ(scene.buttonForKey("B"), nullptr);
    under.setKey("B"); // no change of revision
    EXPECT_EQ(scene.buttonForKey("B"), &under);
    over.setKey("B");
    EXPECT_EQ(scene.buttonForKey("B"), &over);
    over.parent()->hide();
    EXPECT_EQ(scene.buttonForKey("B"), &under);
}

} // namespace
