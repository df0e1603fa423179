#include "platform/Node.h"

#include "platform/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Node::Node() = default;

Node::Node(std::string_view name) : name_(name) {}

Node::~Node() {
    // Children go first (the vector does that); then the handles of this node. A node freed
    // straight from its parent's destructor was never destroy()ed, so empty its link here too.
    children_.clear();
    dropHandles();
}

void detail::RefHook::attachTo(Node* node) noexcept {
    // A node destroyed but not yet freed hands out empty handles, so a handle made at that
    // moment never looks alive.
    if (!node || node->destroyed_) {
        return;
    }
    node_ = node;
    next_ = node->refs_;
    if (next_) {
        next_->prev_ = this;
    }
    node->refs_ = this;
}

void detail::RefHook::detach() noexcept {
    if (!node_) {
        return;
    }
    if (prev_) {
        prev_->next_ = next_;
    } else {
        node_->refs_ = next_;
    }
    if (next_) {
        next_->prev_ = prev_;
    }
    node_ = nullptr;
    prev_ = nullptr;
    next_ = nullptr;
}

void detail::RefHook::takePlaceOf(RefHook& other) noexcept {
    node_ = std::exchange(other.node_, nullptr);
    prev_ = std::exchange(other.prev_, nullptr);
    next_ = std::exchange(other.next_, nullptr);
    if (!node_) {
        return;
    }
    if (prev_) {
        prev_->next_ = this;
    } else {
        node_->refs_ = this;
    }
    if (next_) {
        next_->prev_ = this;
    }
}

void Node::dropHandles() noexcept {
    while (refs_) {
        detail::RefHook* hook = refs_;
        refs_ = hook->next_;
        hook->node_ = nullptr;
        hook->prev_ = nullptr;
        hook->next_ = nullptr;
    }
}

void Node::changed() {
    if (scene_) {
        scene_->markChanged();
    }
}

void Node::changedWhereTapsGo() {
    changed();
    if (scene_ && holdsButtons()) {
        scene_->markTapsChanged();
    }
}

void Node::setSceneInTree(Scene* scene) {
    if (scene_ == scene) {
        return; // a subtree always shares its root's scene
    }
    scene_ = scene;
    for (auto& child : children_) {
        child->setSceneInTree(scene);
    }
}

void Node::attachOwned(std::unique_ptr<Node> child) {
    if (!child) {
        throw std::invalid_argument("Node::attach: no node given");
    }
    if (destroyed_) {
        throw std::invalid_argument("Node::attach: '" + name_ + "' was destroyed");
    }
    if (child->parent_ || child->destroyed_) {
        throw std::invalid_argument("Node::attach: '" + child->name_ +
                                    "' already has a parent or was destroyed");
    }
    child->parent_ = this;
    child->setSceneInTree(scene_);
    addButtonsUpward(child->buttonsInSubtree_);
    const bool buttons = child->holdsButtons();
    if (children_.empty()) {
        // A node with children mostly has a few (a card's face has four): one allocation, not
        // one per doubling.
        children_.reserve(FIRST_CHILDREN);
    }
    children_.push_back(std::move(child));
    if (buttons) {
        changedWhereTapsGo();
    } else {
        changed();
    }
}

void Node::addButtonsUpward(std::int64_t delta) {
    if (delta == 0) {
        return;
    }
    for (Node* node = this; node; node = node->parent_) {
        node->buttonsInSubtree_ = static_cast<std::uint32_t>(node->buttonsInSubtree_ + delta);
    }
}

void Node::countAsButton(bool counted) {
    addButtonsUpward(counted ? 1 : -1);
    if (scene_) {
        scene_->markTapsChanged();
    }
}

std::unique_ptr<Node> Node::release() {
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_->addButtonsUpward(-static_cast<std::int64_t>(buttonsInSubtree_));
    parent_ = nullptr;
    return self;
}

void Node::adopt(Node& child) {
    if (destroyed_ || child.destroyed_) {
        throw std::invalid_argument("Node::adopt: '" + (destroyed_ ? name_ : child.name_) +
                                    "' was destroyed");
    }
    if (child.isAncestorOf(*this)) {
        throw std::invalid_argument("Node::adopt: '" + child.name_ +
                                    "' cannot become a child of itself or of its descendant");
    }
    if (!child.parent_) {
        throw std::invalid_argument("Node::adopt: '" + child.name_ +
                                    "' is a root; give it with attach()");
    }
    if (child.parent_ == this && children_.back().get() == &child) {
        return; // already the last child: nothing moves
    }
    Scene* oldScene = child.scene_;
    std::unique_ptr<Node> owned = child.release();
    owned->parent_ = this;
    owned->setSceneInTree(scene_);
    addButtonsUpward(owned->buttonsInSubtree_);
    const bool buttons = owned->holdsButtons();
    children_.push_back(std::move(owned));
    if (oldScene && buttons) {
        oldScene->markTapsChanged();
    }
    if (oldScene && oldScene != scene_) {
        oldScene->markChanged();
    }
    if (buttons) {
        changedWhereTapsGo();
    } else {
        changed();
    }
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) {
        list.push_back(child.get());
    }
    return list;
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
        if (Node* found = child->findDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* node = &other; node; node = node->parent_) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

void Node::markDestroyedInTree() {
    destroyed_ = true;
    scene_ = nullptr;
    dropHandles();
    for (auto& child : children_) {
        child->markDestroyedInTree();
    }
}

void Node::destroy() {
    if (!parent_ || destroyed_) {
        return;
    }
    Scene* scene = scene_;
    std::unique_ptr<Node> self = release();
    markDestroyedInTree();
    if (scene) {
        scene->markChanged();
        if (self->holdsButtons()) {
            scene->markTapsChanged();
        }
        scene->bury(std::move(self)); // freed at the scene's safe point
    }
    // Outside a scene `self` frees the subtree here.
}

void Node::destroyChildren() {
    while (!children_.empty()) {
        children_.front()->destroy();
    }
}

void Node::setShown(bool shown) {
    if (shown_ != shown) {
        shown_ = shown;
        changedWhereTapsGo();
    }
}

void Node::setDrawnAsOne(bool one) {
    if (drawnAsOne_ != one) {
        drawnAsOne_ = one;
        changed();
    }
}

bool Node::isShownInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->shown_) {
            return false;
        }
    }
    return true;
}

void Node::setPosition(Vec2 position) {
    if (local_.position != position) {
        local_.position = position;
        changedWhereTapsGo();
    }
}

void Node::setScale(Vec2 scale) {
    if (local_.scale != scale) {
        local_.scale = scale;
        changedWhereTapsGo();
    }
}

void Node::setRotation(float degrees) {
    if (local_.rotation != degrees) {
        local_.rotation = degrees;
        changedWhereTapsGo();
    }
}

Transform Node::worldTransform() const {
    if (!parent_) {
        return local_;
    }
    return parent_->worldTransform().compose(local_);
}

Transform Node::worldTransformBelow(const Node& ancestor, const Transform& ancestorWorld) const {
    if (this == &ancestor) {
        return ancestorWorld;
    }
    if (!parent_) {
        return local_;
    }
    return parent_->worldTransformBelow(ancestor, ancestorWorld).compose(local_);
}

float Node::worldRotation() const {
    float degrees = 0.0f;
    for (const Node* node = this; node; node = node->parent_) {
        degrees += node->local_.rotation;
    }
    return degrees;
}

void Node::setWorldRotation(float degrees) {
    setRotation(parent_ ? degrees - parent_->worldRotation() : degrees);
}

void Node::setWorldPosition(Vec2 position) {
    setPosition(parent_ ? parent_->worldTransform().applyInverse(position) : position);
}

} // namespace platform
