#pragma once

#include "platform/Transform.h"
#include "platform/Widget.h"

#include <vector>

namespace platform {

class Node;
class Scene;

// One widget to draw, with its world transform. Inside a subtree drawn as one picture
// (Node::drawnAsOne, the outermost such node) `group` is that node, `groupWorld` its world
// transform and `inGroup` the widget's transform relative to it.
struct DrawItem {
    const Widget* widget = nullptr;
    Transform world;
    const Node* group = nullptr;
    Transform groupWorld;
    Transform inGroup;
};

// What a renderer draws, back to front: every widget shown in the tree that has something to
// show (a sprite name and a fill above 0, a text, a picture; alpha above 0), sorted by depth,
// ties kept in tree order. Renderer-agnostic; one walk of the tree and one stable sort.
class DrawList {
public:
    // Fills `out` (cleared first, its memory reused) from the scene's root.
    static void collect(const Scene& scene, std::vector<DrawItem>& out);
    // The same from any node, with `base` as the transform of the node's parent.
    static void collect(const Node& node, const Transform& base, std::vector<DrawItem>& out);
    static std::vector<DrawItem> of(const Scene& scene);
};

} // namespace platform
