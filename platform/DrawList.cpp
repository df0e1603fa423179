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

// The subtree drawn as one picture that the walk is inside, if any.
struct Group {
    const Node* node = nullptr;
    Transform world;
};

void walk(const Node& node, const Transform& parentWorld, const Group& group,
          const Transform& parentInGroup, std::vector<DrawItem>& out) {
    if (!node.isShown()) {
        return;
    }
    const Transform world = parentWorld.compose(node.localTransform());
    Group inside = group;
    Transform inGroup;
    if (!group.node && node.drawnAsOne()) {
        inside = {&node, world};
    } else if (group.node) {
        inGroup = parentInGroup.compose(node.localTransform());
    }
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        if (hasSomethingToShow(*widget)) {
            out.push_back({widget, world, inside.node, inside.world, inGroup});
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        walk(*node.childAt(i), world, inside, inGroup, out);
    }
}

} // namespace

void DrawList::collect(const Node& node, const Transform& base, std::vector<DrawItem>& out) {
    out.clear();
    walk(node, base, Group{}, Transform{}, out);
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
