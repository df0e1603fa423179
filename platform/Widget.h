#pragma once

#include "platform/Colour.h"
#include "platform/Node.h"

#include <string>
#include <string_view>

namespace platform {

// A node that draws something: a sprite, a text label or a texture. Widgets are drawn in
// increasing depth; widgets of equal depth in tree order (a parent before its children, earlier
// siblings first). Size and bounds are in the widget's local units, centred on its position.
class Widget : public Node {
public:
    enum class Kind { Sprite, Label, Texture };

    Kind kind() const { return kind_; }

    int depth() const { return depth_; }
    void setDepth(int depth);

    Colour colour() const { return colour_; }
    void setColour(Colour colour);
    // The colour the renderer tints with: the widget's own, with whatever look the widget lays
    // over it (a button held down is drawn darker); the game's colour stays as it was set.
    virtual Colour drawnColour() const { return colour_; }
    float alpha() const { return colour_.a; }
    void setAlpha(float alpha);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void setSize(float width, float height) { setSize(Vec2{width, height}); }
    float width() const { return size_.x; }
    float height() const { return size_.y; }

    Rect localBounds() const override { return Rect::centred({}, size_); }

protected:
    Widget(Kind kind, std::string_view name);

private:
    Kind kind_;
    int depth_ = 0;
    Colour colour_;
    Vec2 size_;
};

} // namespace platform
