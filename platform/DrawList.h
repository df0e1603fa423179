#pragma once

#include "platform/Transform.h"
#include "platform/Widget.h"

#include <vector>

namespace platform {

class Node;
class Scene;

// A subtree drawn as one picture (Node::drawnAsOne) that a widget lies in: the subtree's root,
// its world transform and the widget's transform relative to it.
struct DrawGroup {
    const Node* node = nullptr;
    Transform world;
    Transform inside;
};

// One widget to draw, with its world transform and, where it lies inside subtrees drawn as one,
// the outermost and the innermost of them (the same one where only one holds it; a fan of
// cards and a card in it).
struct DrawItem {
    const Widget* widget = nullptr;
    Transform world;
    DrawGroup outer;
    DrawGroup inner;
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
