#include "app/SimTaps.h"

#include "platform/Button.h"
#include "platform/Rect.h"
#include "platform/Scene.h"

#include <array>

namespace chan {

namespace {

// Fractions of the touch area's half sides tried after the centre: a 5 x 5 grid inside it.
constexpr std::array<float, 5> GRID = {0.0f, -0.85f, 0.85f, -0.45f, 0.45f};

bool onScreen(const platform::Scene& scene, platform::Vec2 point) {
    return scene.screenRect().contains(point);
}

void collect(const platform::Node& node, std::vector<platform::Button*>& into) {
    if (!node.isShown()) {
        return;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        platform::Node* child = node.childAt(i);
        if (const platform::Button* button = child->asButton();
            button && button->isShown() && button->isEnabled()) {
            into.push_back(const_cast<platform::Button*>(button)); // a node of the caller's scene
        }
        collect(*child, into);
    }
}

} // namespace

std::optional<platform::Vec2> SimTaps::tapPoint(const platform::Scene& scene,
                                                const platform::Button& button) {
    if (!button.isShownInTree() || !button.isEnabled()) {
        return std::nullopt;
    }
    const platform::Vec2 half = button.touchSize() * 0.5f;
    const platform::Transform world = button.worldTransform();
    // A button above this one whose area holds all four corners covers all of it: touch areas
    // are rectangles, and it wins wherever it holds.
    if (const platform::Button* top = scene.buttonAt(world.position); top && top != &button) {
        bool all = true;
        for (const float fx : {-1.0f, 1.0f}) {
            for (const float fy : {-1.0f, 1.0f}) {
                all = all && top->touchContains(world.apply({half.x * fx, half.y * fy}));
            }
        }
        if (all) {
            return std::nullopt;
        }
    }
    for (const float fy : GRID) {
        for (const float fx : GRID) {
            const platform::Vec2 point = world.apply({half.x * fx, half.y * fy});
            if (onScreen(scene, point) && scene.buttonAt(point) == &button) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::vector<platform::Button*> SimTaps::shownButtons(const platform::Node& root) {
    if (const platform::Scene* scene = root.scene(); scene && &scene->root() == &root) {
        return scene->shownButtons(); // the scene keeps them listed
    }
    std::vector<platform::Button*> buttons;
    collect(root, buttons);
    return buttons;
}

} // namespace chan
