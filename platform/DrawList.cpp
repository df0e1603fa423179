#include "platform/DrawList.h"

#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/TextureWidget.h"

#include <algorithm>

namespace platform {

namespace {

bool hasSomethingToShow(const Widget& widget) {
    if (!(widget.alpha() > 0.0f)) {
        return false;
    }
    switch (widget.kind()) {
    case Widget::Kind::Sprite: {
        const auto& sprite = static_cast<const Sprite&>(widget);
        return !sprite.spriteName().empty() && sprite.drawnFillAmount() > 0.0f;
    }
    case Widget::Kind::Label:
        return !static_cast<const Label&>(widget).text().empty();
    case Widget::Kind::Texture:
        return static_cast<const TextureWidget&>(widget).hasPicture();
    }
    return false;
}

// Where the walk is: inside which subtrees drawn as one, and the current node's place in them.
struct Place {
    DrawGroup outer;
    DrawGroup inner;
};

void walk(const Node& node, const Transform& parentWorld, const Place& parent,
          std::vector<DrawItem>& out) {
    if (!node.isShown()) {
        return;
    }
    const Transform world = parentWorld.compose(node.localTransform());
    Place place = parent;
    place.outer.inside = parent.outer.inside.compose(node.localTransform());
    place.inner.inside = parent.inner.inside.compose(node.localTransform());
    if (node.drawnAsOne()) {
        place.inner = {&node, world, Transform{}};
        if (!place.outer.node) {
            place.outer = place.inner;
        }
    }
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        if (hasSomethingToShow(*widget)) {
            out.push_back({widget, world, place.outer, place.inner});
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        walk(*node.childAt(i), world, place, out);
    }
}

} // namespace

void DrawList::collect(const Node& node, const Transform& base, std::vector<DrawItem>& out) {
    out.clear();
    walk(node, base, Place{}, out);
    std::stable_sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.widget->depth() < b.widget->depth();
    });
}

void DrawList::collect(const Scene& scene, std::vector<DrawItem>& out) {
    collect(scene.root(), Transform{}, out);
}

std::vector<DrawItem> DrawList::of(const Scene& scene) {
    std::vector<DrawItem> out;
    collect(scene, out);
    return out;
}

} // namespace platform
