#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>

namespace platform {

Sprite::Sprite(std::string_view name) : Widget(Kind::Sprite, name) {}

void Sprite::setSpriteName(std::string_view spriteName) {
    if (spriteName_ != spriteName) {
        spriteName_.assign(spriteName);
        changed();
    }
}

void Sprite::setFillAmount(float amount) {
    // NaN never equals itself; store it once and stop bumping.
    if (fillAmount_ != amount && !(std::isnan(fillAmount_) && std::isnan(amount))) {
        fillAmount_ = amount;
        changed();
    }
}

float Sprite::drawnFillAmount() const {
    if (std::isnan(fillAmount_)) {
        return 0.0f;
    }
    return std::clamp(fillAmount_, 0.0f, 1.0f);
}

void Sprite::setFill(Fill fill) {
    if (fill_ != fill) {
        fill_ = fill;
        changed();
    }
}

} // namespace platform
