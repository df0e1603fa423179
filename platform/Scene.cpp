#include "platform/Scene.h"

#include "platform/Anchor.h"
#include "platform/Button.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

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

const std::vector<Scene::Hit>& Scene::hits() const {
    if (hitsRevision_ == tapsRevision_) {
        return hits_;
    }
    hits_.clear();
    shownInTreeOrder_.clear();
    // The shown part of the tree in drawing order, world transforms carried down. Only
    // subtrees that are shown and hold an enabled button are entered: a disabled button takes
    // no tap, and enabling one lists the buttons again. A node's turn is worked out once for
    // all its children, and a child that adds no rotation passes its parent's on.
    auto visit = [&](const Node& node, const Transform& parentWorld,
                     const Transform::Turn& parentTurn, auto& self) -> void {
        const Button* button = node.asButton();
        const Transform& local = node.localTransform();
        const Transform world = parentWorld.compose(local, parentTurn);
        const Transform::Turn turn = local.rotation == 0.0f ? parentTurn : world.turn();
        if (button && button->isEnabled()) {
            // The scene owns every node, so its const queries may hand out a mutable button.
            auto* mutableButton = const_cast<Button*>(button);
            hits_.push_back({mutableButton, Transform::Inverse(world)});
            shownInTreeOrder_.push_back(mutableButton);
        }
        for (const auto& child : node.children_) {
            if (child->isShown() && child->holdsButtons()) {
                self(*child, world, turn, self);
            }
        }
    };
    if (root_->isShown() && root_->holdsButtons()) {
        visit(*root_, Transform{}, Transform::Turn{}, visit);
    }
    // Topmost first: the highest depth, and among equal depths the later in tree order, which
    // is drawn above. The list is short (the enabled buttons shown): a stable insertion sort in
    // place, with no buffer to allocate as std::stable_sort does.
    std::reverse(hits_.begin(), hits_.end());
    for (std::size_t i = 1; i < hits_.size(); ++i) {
        const Hit hit = hits_[i];
        const int depth = hit.button->depth();
        std::size_t j = i;
        for (; j > 0 && hits_[j - 1].button->depth() < depth; --j) {
            hits_[j] = hits_[j - 1];
        }
        hits_[j] = hit;
    }
    hitsRevision_ = tapsRevision_;
    return hits_;
}

// The first enabled button that passes the test, topmost first. Touch size and key are read
// now: they may change without a change of revision.
template <class Test> Button* Scene::topmost(Test test) const {
    for (const Hit& hit : hits()) {
        if (test(hit)) {
            return hit.button;
        }
    }
    return nullptr;
}

Button* Scene::buttonAt(Vec2 point) const {
    return topmost([&](const Hit& hit) {
        return Button::touchAreaHolds(hit.button->touchSize(), hit.world, point);
    });
}

std::vector<Button*> Scene::shownButtons() const {
    hits();
    return shownInTreeOrder_;
}

bool Scene::tap(Vec2 point) {
    Button* button = buttonAt(point);
    if (button) {
        button->click();
    }
    collectGarbage();
    return button != nullptr;
}

void Scene::moveLook(Ref<Button>& holder, Button* button, Button::Look look) {
    if (holder && holder.get() != button) {
        holder->setLook(Button::Look::Normal);
    }
    holder = button ? Ref<Button>(*button) : Ref<Button>();
    if (button) {
        button->setLook(look);
    }
}

void Scene::pointerPressed(Vec2 point) {
    pointer_ = point;
    Button* button = buttonAt(point);
    moveLook(hovered_, nullptr, Button::Look::Normal);
    moveLook(pressed_, button, Button::Look::Pressed);
}

void Scene::pointerMoved(Vec2 point) {
    pointer_ = point;
    Button* under = buttonAt(point);
    if (pressed_) {
        // Held down: pressed while over it, as a release there would click.
        pressed_->setLook(under == pressed_.get() ? Button::Look::Pressed : Button::Look::Normal);
        return;
    }
    moveLook(hovered_, under, Button::Look::Hovered);
}

bool Scene::pointerReleased(Vec2 point) {
    pointer_ = point;
    Button* under = buttonAt(point);
    Ref<Button> held = pressed_;
    moveLook(pressed_, nullptr, Button::Look::Normal);
    const bool caught = held && held.get() == under;
    if (caught) {
        held->click();
    }
    // What lies under the mouse now: the click may have changed the screen.
    moveLook(hovered_, buttonAt(point), Button::Look::Hovered);
    collectGarbage();
    return caught;
}

void Scene::pointerLeft() {
    pointer_.reset();
    moveLook(hovered_, nullptr, Button::Look::Normal);
}

void Scene::refreshPointer() {
    if (pointer_) {
        pointerMoved(*pointer_);
    }
}

bool Scene::scroll(bool up) {
    Button* button = buttonForKey(up ? "Up" : "Down");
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
    return topmost([&](const Hit& hit) { return hit.button->key() == key; });
}

bool Scene::pressKey(std::string_view key) {
    bool taken = false;
    if (Button* button = buttonForKey(key)) {
        button->click();
        taken = true;
    } else if (auto it = shortcuts_.find(key); it != shortcuts_.end()) {
        // A copy: the handler may replace or remove its own shortcut.
        const std::function<void()> handler = it->second;
        handler();
        taken = true;
    }
    collectGarbage();
    return taken;
}

void Scene::setShortcut(std::string key, std::function<void()> handler) {
    if (handler) {
        shortcuts_.insert_or_assign(std::move(key), std::move(handler));
    } else {
        shortcuts_.erase(key);
    }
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
        if (graveyard_.empty()) {
            graveyard_.swap(dead); // its room serves the next burials
        }
    }
}

void Scene::bury(std::unique_ptr<Node> node) {
    graveyard_.push_back(std::move(node));
}

} // namespace platform
