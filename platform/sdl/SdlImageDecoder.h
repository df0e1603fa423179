#pragma once

#include "platform/ImageDecoder.h"

namespace platform::sdl {

// PNG and JPEG pictures decoded with SDL2_image (loaded at the first picture). The picture's size
// is read from its header before anything is decoded, so a small file that claims a huge picture
// costs nothing.
class SdlImageDecoder final : public ImageDecoder {
public:
    std::optional<TextureWidget::Pixels> decode(std::string_view bytes,
                                                std::string& error) override;

    // The width and height a PNG or JPEG header gives; nullopt when the bytes are neither.
    static std::optional<std::pair<int, int>> headerSize(std::string_view bytes);
};

} // namespace platform::sdl
