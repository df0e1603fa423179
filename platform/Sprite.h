#pragma once

#include "platform/Widget.h"

#include <string>
#include <string_view>

namespace platform {

// A picture from the sprite atlas, named by its atlas entry, drawn at its size centred on its
// position. An empty sprite name draws nothing. The fill amount shows a part of the picture
// (a countdown ring, a bar): 1 is whole, 0 is nothing; it is stored as given and clamped to
// 0..1 when drawn.
class Sprite : public Widget {
public:
    // How a partly filled sprite is cut.
    enum class Fill {
        Horizontal, // from the left edge
        Vertical,   // from the bottom edge
        Radial,     // a clockwise sweep from twelve o'clock
    };

    explicit Sprite(std::string_view name = {});

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string_view spriteName);

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    // The fill amount as drawn: clamped to 0..1 (a NaN counts as 0).
    float drawnFillAmount() const;
    Fill fill() const { return fill_; }
    void setFill(Fill fill);

private:
    std::string spriteName_;
    float fillAmount_ = 1.0f;
    Fill fill_ = Fill::Horizontal;
};

} // namespace platform
