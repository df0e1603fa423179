#pragma once

// A stand-in picture decoder for the shell's tests: bytes "PIC<w>x<h>" decode to a w x h grey
// picture; anything else is refused as the real decoder refuses it.

#include "platform/ImageDecoder.h"

#include <cstdio>

namespace chan::test {

class AnhGia final : public platform::ImageDecoder {
public:
    std::optional<platform::TextureWidget::Pixels> decode(std::string_view bytes,
                                                          std::string& error) override {
        int w = 0;
        int h = 0;
        const std::string text(bytes);
        if (text.rfind("PIC", 0) != 0 || std::sscanf(text.c_str() + 3, "%dx%d", &w, &h) != 2 ||
            w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
            error = "not a picture";
            return std::nullopt;
        }
        platform::TextureWidget::Pixels p;
        p.width = w;
        p.height = h;
        p.rgba.assign(static_cast<std::size_t>(w * h * 4), 128);
        return p;
    }
};

} // namespace chan::test
