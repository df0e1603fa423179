#pragma once

#include "platform/NodePool.h"
#include "platform/Rect.h"
#include "platform/Transform.h"
#include "platform/Vec2.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Button;
class Node;
class Scene;

namespace detail {
// The part of a Ref handle its node knows about. The handles to one node form a list that starts
// at the node, so a handle costs no allocation of its own and the node empties all of them when
// it is destroyed or freed. Single-threaded like the rest of the scene.
class RefHook {
public:
    RefHook() = default;
    // Empty when `node` is null or already destroyed.
    explicit RefHook(Node* node) noexcept { attachTo(node); }
    RefHook(const RefHook& other) noexcept { attachTo(other.node_); }
    RefHook(RefHook&& other) noexcept { takePlaceOf(other); }
    RefHook& operator=(const RefHook& other) noexcept {
        if (this != &other) {
            Node* node = other.node_;
            detach();
            attachTo(node);
        }
        return *this;
    }
    RefHook& operator=(RefHook&& other) noexcept {
        if (this != &other) {
            detach();
            takePlaceOf(other);
        }
        return *this;
    }
    ~RefHook() { detach(); }

    Node* node() const { return node_; }
    void reset() noexcept { detach(); }

private:
    friend class platform::Node;
    // Out of line on purpose: inlined where a temporary handle comes and goes, GCC 12's
    // -Wdangling-pointer cannot see that the handle leaves the node's list before it dies.
    void attachTo(Node* node) noexcept;
    void detach() noexcept;
    // Moves `other` out of the list and this hook in where it was.
    void takePlaceOf(RefHook& other) noexcept;

    Node* node_ = nullptr;
    RefHook* prev_ = nullptr;
    RefHook* next_ = nullptr;
};
} // namespace detail

// One object of the scene graph.
//
// Coordinates: logical units of a 1280 x 720 surface, the origin at the centre of the screen,
// x to the right, y up, rotations in degrees counter-clockwise. A node's position, scale and
// rotation are local to its parent (see Transform for the order they apply in).
//
// Ownership: a parent owns its children. Children are created in place with addChild<T>() or
// handed over with attach(); adopt() moves an existing node (with its subtree and its Ref
// handles) to another parent, keeping the same object and its local transform.
//
// Destruction: destroy() detaches the node from its parent and empties every Ref to it and to
// its descendants at once, so the rest of the game no longer sees them. When the node belongs
// to a Scene, its memory is freed later, at the scene's safe point (Scene::collectGarbage(),
// run after each tap and each frame); so a button handler may destroy its own button, its card
// or the row holding them, and code holding a raw pointer from children() may go on using it
// until that point. Outside a scene the subtree is freed at once.
//
// Every change that can alter what is drawn bumps the owning scene's revision, only when the
// value really changes.
class Node {
public:
    Node();
    // Names are read from a view: a name passed down a chain of constructors is copied once.
    explicit Node(std::string_view name);
    virtual ~Node();

    // Nodes come and go by the hundred with the cards of a table: their memory is recycled.
    static void* operator new(std::size_t size) { return NodePool::allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        NodePool::deallocate(block, size);
    }

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    Node(Node&&) = delete;
    Node& operator=(Node&&) = delete;

    // --- Identity -------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    // The scene the node is in, or null for a tree that no scene owns (and after destroy()).
    Scene* scene() const { return scene_; }
    bool isDestroyed() const { return destroyed_; }

    // --- Children -------------------------------------------------------------------------
    // Creates a T as the last child and returns it.
    template <std::derived_from<Node> T, class... Args> T& addChild(Args&&... args) {
        return attach(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Takes ownership of a node that has no parent (built on its own) as the last child.
    template <std::derived_from<Node> T> T& attach(std::unique_ptr<T> child) {
        T& node = *child;
        attachOwned(std::unique_ptr<Node>(std::move(child)));
        return node;
    }

    // Moves `child` from its current parent to the end of this node's children: the same object,
    // its subtree, its handles and its local transform. Adopting a node that is already a child
    // moves it to the end (a grid lays children out in this order). Throws
    // std::invalid_argument when `child` is this node, one of its ancestors, has no parent (no
    // one to take it from: a root) or was destroyed.
    void adopt(Node& child);

    std::size_t childCount() const { return children_.size(); }
    // Null when the index is out of range.
    Node* childAt(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // A copy of the child list, safe to iterate while children are destroyed or moved.
    std::vector<Node*> children() const;

    // The first direct child with this name, or null.
    Node* findChild(std::string_view name) const;
    // The first direct child with this name that is a T, or null.
    template <class T> T* findChild(std::string_view name) const {
        for (const auto& child : children_) {
            if (child->name_ == name) {
                if (T* typed = dynamic_cast<T*>(child.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    // The first node with this name among all descendants, depth first in child order, or null.
    Node* findDescendant(std::string_view name) const;

    // True when this node is `other` or one of its ancestors.
    bool isAncestorOf(const Node& other) const;

    // Destroys this node and its subtree (see the class comment). Does nothing on a node
    // without a parent: a root belongs to whoever made it. Safe to call twice.
    void destroy();
    // Every handle made so far to this node (not to its children) reads empty from now on, as
    // if the node had gone; new handles work. A node reused for something new starts with
    // nobody pointing at it from its earlier use.
    void dropHandles() noexcept;
    // Destroys every child, first to last.
    void destroyChildren();

    // --- Visibility -----------------------------------------------------------------------
    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool shown);
    // The node's own flag.
    bool isShown() const { return shown_; }
    // A hint to renderers: this subtree (a card of several parts) may be drawn as one picture,
    // composed once and reused while its parts stay as they are. What is drawn is the same.
    bool drawnAsOne() const { return drawnAsOne_; }
    void setDrawnAsOne(bool one);
    // The node and all its ancestors are shown.
    bool isShownInTree() const;

    // --- Local transform ------------------------------------------------------------------
    Vec2 position() const { return local_.position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 scale() const { return local_.scale; }
    void setScale(Vec2 scale);
    void setScale(float uniform) { setScale(Vec2{uniform, uniform}); }
    float rotation() const { return local_.rotation; }
    void setRotation(float degrees);
    const Transform& localTransform() const { return local_; }

    // --- World transform (relative to the scene root) --------------------------------------
    Transform worldTransform() const;
    // The same, given the world transform of `ancestor` (worked out once for several of its
    // descendants): the same compositions to the last bit, without walking above it again. A
    // node that `ancestor` is not above gets its whole walk.
    Transform worldTransformBelow(const Node& ancestor, const Transform& ancestorWorld) const;
    Vec2 worldPosition() const { return worldTransform().position; }
    float worldRotation() const;
    Vec2 worldScale() const { return worldTransform().scale; }
    // Sets the local rotation so that the world rotation becomes `degrees`.
    void setWorldRotation(float degrees);
    // Sets the local position so that the world position becomes `position`.
    void setWorldPosition(Vec2 position);
    // A point in this node's space expressed in world space, and back.
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().applyInverse(world); }

    // The area the node covers in its own space; anchors use it as a target. Empty (a point at
    // the origin) for a plain node; widgets give their size centred on their position.
    virtual Rect localBounds() const { return {}; }

    // The node as a button, or null: tap routing asks this of every node it walks past, and a
    // virtual call is far cheaper than a cast.
    virtual const Button* asButton() const { return nullptr; }
    // Whether the node or one of its descendants is an enabled button: tap routing skips the
    // rest (most card views on a table are buttons that are never enabled).
    bool holdsButtons() const { return buttonsInSubtree_ != 0; }

protected:
    // Called by the button's constructor, before the node has a parent: a new button is enabled.
    void countAsButton() { buttonsInSubtree_ = 1; }
    // A button was enabled (counts again) or disabled (no longer counts): taps may go elsewhere.
    void countAsButton(bool counted);

    // Tells the owning scene that something visible changed.
    void changed();
    // The same, and that a tap may now reach another button: a change of place, of visibility
    // or of depth of a subtree that holds enabled buttons.
    void changedWhereTapsGo();

private:
    friend class detail::RefHook;
    friend class Scene;

    void attachOwned(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release();
    void setSceneInTree(Scene* scene);
    void markDestroyedInTree();
    // Adds `delta` buttons to this node's count and to its ancestors'.
    void addButtonsUpward(std::int64_t delta);

    static constexpr std::size_t FIRST_CHILDREN = 4;

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>, NodePool::Allocator<std::unique_ptr<Node>>> children_;
    Transform local_;
    detail::RefHook* refs_ = nullptr; // the first handle to this node
    std::uint32_t buttonsInSubtree_ = 0;
    bool shown_ = true;
    bool drawnAsOne_ = false;
    bool destroyed_ = false;
};

} // namespace platform
