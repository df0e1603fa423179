#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A sprite that can be tapped (its picture may be empty: an invisible touch area). The touch
// area is a rectangle of touchSize() centred on the button's position in its local units, so it
// turns and scales with the button's world transform. Scene::tap() routes a tap to the topmost
// enabled button shown in the tree whose area holds the point. A button without a handler
// still catches the tap, so a full-screen button can shield what lies under a panel.
//
// The pointer (Scene::pointerPressed and friends) gives it a look: hovered under a mouse,
// pressed while held down on it. The look only shades what is drawn.
class Button : public Sprite {
public:
    using Handler = std::function<void()>;

    enum class Look { Normal, Hovered, Pressed };
    // How much of each colour channel a look keeps.
    static constexpr float SHADE_HOVERED = 0.85f;
    static constexpr float SHADE_PRESSED = 0.65f;

    explicit Button(std::string_view name = {});

    const Button* asButton() const override { return this; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // The explicit touch area, or the sprite's size when none was set.
    Vec2 touchSize() const { return touchSize_.value_or(size()); }
    void setTouchSize(Vec2 size);
    void setTouchSize(float width, float height) { setTouchSize(Vec2{width, height}); }
    // Makes the touch area follow the sprite's size again.
    void clearTouchSize();

    void setOnClick(Handler handler) { onClick_ = std::move(handler); }
    bool hasHandler() const { return static_cast<bool>(onClick_); }

    // Runs the handler when the button is enabled; returns whether it ran. The handler may
    // destroy the button or replace its own handler: it runs from a copy.
    bool click();

    // Name of the key that presses this button (the window front end's key names, e.g. "Space",
    // "B"); empty for none. See Scene::pressKey().
    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }

    Look look() const { return look_; }
    void setLook(Look look);
    Colour drawnColour() const override;

    // Whether a point in world coordinates lies in the touch area (ignores enabled/shown).
    bool touchContains(Vec2 worldPoint) const;

    // Whether a touch area of this size, centred on the origin of a space placed on the screen
    // by `world`, holds the point. A zero scale on either axis holds nothing.
    static bool touchAreaHolds(Vec2 touchSize, const Transform& world, Vec2 point);
    // The same with the world transform's inverse worked out beforehand.
    static bool touchAreaHolds(Vec2 touchSize, const Transform::Inverse& world, Vec2 point);

private:
    Handler onClick_;
    std::optional<Vec2> touchSize_;
    std::string key_;
    bool enabled_ = true;
    Look look_ = Look::Normal;
};

} // namespace platform
