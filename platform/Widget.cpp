#include "platform/Widget.h"

namespace platform {

Widget::Widget(Kind kind, std::string_view name) : Node(name), kind_(kind) {}

void Widget::setDepth(int depth) {
    if (depth_ != depth) {
        depth_ = depth;
        changedWhereTapsGo();
    }
}

void Widget::setColour(Colour colour) {
    if (colour_ != colour) {
        colour_ = colour;
        changed();
    }
}

void Widget::setAlpha(float alpha) {
    setColour(colour_.withAlpha(alpha));
}

void Widget::setSize(Vec2 size) {
    if (size_ != size) {
        size_ = size;
        changed();
    }
}

} // namespace platform
