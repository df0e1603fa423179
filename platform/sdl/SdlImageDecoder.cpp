#include "platform/sdl/SdlImageDecoder.h"

#include "platform/sdl/ImageLibrary.h"

#include <SDL.h>
#include <cstring>

namespace platform::sdl {

namespace {

unsigned byteAt(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}

std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | byteAt(b, at + static_cast<std::size_t>(i));
    }
    return v;
}

std::optional<std::pair<int, int>> pngSize(std::string_view b) {
    static constexpr char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(SIGNATURE, 8) ||
        b.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t w = bigEndian(b, 16, 4);
    const std::uint32_t h = bigEndian(b, 20, 4);
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
        return std::pair<int, int>{0x7FFFFFFF, 0x7FFFFFFF};
    }
    return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the JPEG segments to the first start-of-frame marker, which holds the size.
std::optional<std::pair<int, int>> jpegSize(std::string_view b) {
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xFF) {
            return std::nullopt;
        }
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = bigEndian(b, at + 2, 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) {
                return std::nullopt;
            }
            return std::pair<int, int>{static_cast<int>(bigEndian(b, at + 7, 2)),
                                       static_cast<int>(bigEndian(b, at + 5, 2))};
        }
        if (length < 2) {
            return std::nullopt;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::pair<int, int>> SdlImageDecoder::headerSize(std::string_view bytes) {
    if (auto png = pngSize(bytes)) {
        return png;
    }
    return jpegSize(bytes);
}

std::optional<TextureWidget::Pixels> SdlImageDecoder::decode(std::string_view bytes,
                                                             std::string& error) {
    const std::optional<std::pair<int, int>> size = headerSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (size->first <= 0 || size->second <= 0 || size->first > MAX_SIDE ||
        size->second > MAX_SIDE) {
        error = "the picture is " + std::to_string(size->first) + " x " +
                std::to_string(size->second) + ", more than " + std::to_string(MAX_SIDE) +
                " on a side";
        return std::nullopt;
    }
    std::unique_ptr<const ImageLibrary> image;
    try {
        image = ImageLibrary::load();
    } catch (const std::runtime_error& e) {
        error = std::string("the picture cannot be decoded: ") + e.what();
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? image->loadRw(rw, 1) : nullptr;
    if (!loaded) {
        error = std::string("the picture cannot be decoded: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("the picture cannot be converted: ") + SDL_GetError();
        return std::nullopt;
    }
    if (rgba->w != size->first || rgba->h != size->second) {
        SDL_FreeSurface(rgba);
        error = "the picture's size differs from its header";
        return std::nullopt;
    }
    TextureWidget::Pixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    pixels.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

} // namespace platform::sdl
