#include "platform/Button.h"

namespace platform {

Button::Button(std::string_view name) : Sprite(name) {
    countAsButton();
}

void Button::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        countAsButton(enabled); // tap routing passes disabled buttons by
        changed();              // a renderer may grey a disabled button
    }
}

void Button::setLook(Look look) {
    if (look_ != look) {
        look_ = look;
        changed();
    }
}

Colour Button::drawnColour() const {
    const Colour own = colour();
    const float shade = look_ == Look::Pressed   ? SHADE_PRESSED
                        : look_ == Look::Hovered ? SHADE_HOVERED
                                                 : 1.0f;
    return {own.r * shade, own.g * shade, own.b * shade, own.a};
}

void Button::setTouchSize(Vec2 size) {
    touchSize_ = size;
}

void Button::clearTouchSize() {
    touchSize_.reset();
}

bool Button::click() {
    if (!enabled_ || !onClick_) {
        return false;
    }
    const Handler handler = onClick_; // survives the handler replacing or destroying itself
    handler();
    return true;
}

bool Button::touchContains(Vec2 worldPoint) const {
    return touchAreaHolds(touchSize(), worldTransform(), worldPoint);
}

bool Button::touchAreaHolds(Vec2 touchSize, const Transform& world, Vec2 point) {
    return touchAreaHolds(touchSize, Transform::Inverse(world), point);
}

bool Button::touchAreaHolds(Vec2 touchSize, const Transform::Inverse& world, Vec2 point) {
    // A button scaled to nothing (shrunk away by an animation) covers no point; the inverse
    // would send every point to its centre.
    if (world.isFlat()) {
        return false;
    }
    return Rect::centred({}, touchSize).contains(world.apply(point));
}

} // namespace platform
