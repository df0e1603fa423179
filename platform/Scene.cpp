#include "platform/Scene.h"

#include "platform/Anchor.h"
#include "platform/Button.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Walks the shown part of the tree in drawing order, carrying world transforms down, and keeps
// the last enabled button that passes the test among those of the highest depth: later in tree
// order wins a tie, as it is drawn above.
template <class Test> Button* topmostButton(const Node& root, Test test) {
    Button* best = nullptr;
    auto visit = [&](const Node& node, const Transform& parentWorld, auto& self) -> void {
        if (!node.isShown()) {
            return;
        }
        const Button* button = node.asButton();
        if (!button && node.childCount() == 0) {
            return; // a leaf that is no button: nothing to test, no transform to carry down
        }
        const Transform world = parentWorld.compose(node.localTransform());
        if (button && button->isEnabled() && (!best || button->depth() >= best->depth()) &&
            test(*button, world)) {
            // The scene owns every node, so its const queries may hand out a mutable button.
            best = const_cast<Button*>(button);
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) {
            self(*node.childAt(i), world, self);
        }
    };
    visit(root, Transform{}, visit);
    return best;
}

} // namespace

Scene::Scene() : root_(std::make_unique<Node>("root")) {
    root_->setSceneInTree(this);
}

Scene::~Scene() {
    // Empty every handle before any node's own destructor runs, so no Ref ever reads a node
    // that is half torn down.
    root_->markDestroyedInTree();
    graveyard_.clear();
}

void Scene::setScreenSize(Vec2 size) {
    if (!(std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f)) {
        throw std::invalid_argument("Scene::setScreenSize: the size must be positive, got " +
                                    std::to_string(size.x) + " x " + std::to_string(size.y));
    }
    if (screenSize_ != size) {
        screenSize_ = size;
        markChanged();
    }
    applyAnchors();
}

Button* Scene::buttonAt(Vec2 point) const {
    return topmostButton(*root_, [&](const Button& button, const Transform& world) {
        return Button::touchAreaHolds(button.touchSize(), world, point);
    });
}

bool Scene::tap(Vec2 point) {
    Button* button = buttonAt(point);
    if (button) {
        button->click();
    }
    collectGarbage();
    return button != nullptr;
}

Button* Scene::buttonForKey(std::string_view key) const {
    if (key.empty()) {
        return nullptr;
    }
    return topmostButton(
        *root_, [&](const Button& button, const Transform&) { return button.key() == key; });
}

bool Scene::pressKey(std::string_view key) {
    Button* button = buttonForKey(key);
    if (button) {
        button->click();
    }
    collectGarbage();
    return button != nullptr;
}

void Scene::applyAnchors() {
    auto visit = [](Node& node, auto& self) -> void {
        if (auto* anchor = dynamic_cast<Anchor*>(&node)) {
            anchor->apply();
        }
        for (Node* child : node.children()) {
            self(*child, self);
        }
    };
    visit(*root_, visit);
}

void Scene::collectGarbage() {
    // A destructor may destroy more nodes (a game object's view going with it): loop until none.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> dead;
        dead.swap(graveyard_);
        dead.clear();
    }
}

void Scene::bury(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

} // namespace platform
