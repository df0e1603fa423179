#pragma once

#include "platform/TextureWidget.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Turns the bytes of a picture file (a download, a cached copy) into pixels for a texture
// widget. A decoder refuses what is not a picture it knows, and pictures too large to hold:
// neither side may exceed MAX_SIDE.
class ImageDecoder {
public:
    static constexpr int MAX_SIDE = 4096;

    virtual ~ImageDecoder() = default;
    // The pixels, or nullopt with the reason in `error`.
    virtual std::optional<TextureWidget::Pixels> decode(std::string_view bytes,
                                                        std::string& error) = 0;
};

// No decoder: every picture is refused (runs that draw no downloaded pictures).
class NoImageDecoder final : public ImageDecoder {
public:
    std::optional<TextureWidget::Pixels> decode(std::string_view, std::string& error) override {
        error = "no picture decoder in this run";
        return std::nullopt;
    }
};

} // namespace platform
