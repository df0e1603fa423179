#include "platform/sdl/Atlas.h"

#include "platform/sdl/ImageLibrary.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The reference QOI decoder (a header of Debian's libqoi-dev), allocating through SDL so the
// surface made over its pixels frees them.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(size) SDL_malloc(size)
#define QOI_FREE(p) SDL_free(p)
#include <qoi.h>

namespace platform::sdl {

namespace {

SpriteTable readTable(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read the sprite table " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return SpriteTable::parse(text.str());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

} // namespace

void Atlas::findOpaque(const SDL_Surface& picture) {
    for (const auto& [name, rect] : table_.all()) {
        if (rect.w * rect.h < OPAQUE_CHECK_PIXELS) {
            continue;
        }
        bool opaque = true;
        for (int y = rect.y; opaque && y < rect.y + rect.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                if ((row[x] >> 24) != 0xFF) { // ARGB8888: alpha in the top byte
                    opaque = false;
                    break;
                }
            }
        }
        if (opaque) {
            opaque_.insert(name);
        }
    }
}

namespace {

// More than any texture SDL makes on common hardware.
constexpr std::uint32_t MAX_SIDE = 16384;

std::runtime_error pictureError(const std::filesystem::path& picture, const std::string& why) {
    return std::runtime_error("cannot load the atlas picture " + picture.string() + ": " + why);
}

// A QOI picture straight into the renderers' pixel order (ARGB8888), in one allocation the
// surface owns: neither SDL2_image nor a converted copy on the way to the first frame.
SurfaceHandle decodeQoi(const std::filesystem::path& picture) {
    std::ifstream in(picture, std::ios::binary);
    std::ostringstream bytes;
    if (!(in && bytes << in.rdbuf())) {
        throw pictureError(picture, "cannot read the file");
    }
    const std::string data = bytes.str();
    // The header's size is checked before anything is allocated: a damaged file must not ask
    // for gigabytes.
    auto side = [&data](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = at; i < at + 4 && i < data.size(); ++i) {
            v = v << 8 | static_cast<unsigned char>(data[i]);
        }
        return v;
    };
    if (data.size() >= 12 && (side(4) > MAX_SIDE || side(8) > MAX_SIDE)) {
        throw pictureError(picture, "the picture is " + std::to_string(side(4)) + " x " +
                                        std::to_string(side(8)) + ", more than " +
                                        std::to_string(MAX_SIDE) + " on a side");
    }
    qoi_desc desc{};
    auto* pixels = static_cast<Uint8*>(
        data.size() > INT32_MAX ? nullptr
                                : qoi_decode(data.data(), static_cast<int>(data.size()), &desc, 4));
    if (!pixels) {
        throw pictureError(picture, "not a QOI picture");
    }
    const int w = static_cast<int>(desc.width);
    const int h = static_cast<int>(desc.height);
    // Each R, G, B, A in memory becomes one ARGB8888 value, in place.
    for (Uint8* p = pixels; p != pixels + std::size_t(w) * std::size_t(h) * 4; p += 4) {
        const Uint32 argb = Uint32(p[3]) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        std::memcpy(p, &argb, 4);
    }
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        SDL_free(pixels);
        throw pictureError(picture, SDL_GetError());
    }
    surface->flags &= ~SDL_PREALLOC; // the pixels are the surface's own now
    return surface;
}

// Any other picture through SDL2_image, then put in the renderers' pixel order.
SurfaceHandle decodeOther(const std::filesystem::path& picture) {
    SurfaceHandle surface;
    try {
        surface.reset(ImageLibrary::load()->loadFile(picture.string().c_str()));
    } catch (const std::runtime_error& e) {
        throw pictureError(picture, e.what());
    }
    if (!surface) {
        throw pictureError(picture, SDL_GetError());
    }
    // SDL_ConvertPixels reorders the bytes in a third of the time SDL_ConvertSurfaceFormat
    // takes for the same result. (A picture with a palette has no byte order to change: it
    // goes the long way.)
    const bool indexed = SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
    SurfaceHandle native(indexed
                             ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                             : SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                              SDL_PIXELFORMAT_ARGB8888));
    if (!native ||
        (!indexed && SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                       surface->pixels, surface->pitch, SDL_PIXELFORMAT_ARGB8888,
                                       native->pixels, native->pitch) != 0)) {
        throw std::runtime_error("cannot convert the atlas picture " + picture.string() + ": " +
                                 SDL_GetError());
    }
    return native;
}

} // namespace

SurfaceHandle Atlas::decode(const std::filesystem::path& picture) {
    // In the renderers' own pixel order: the software renderer then blits without converting
    // every pixel of every card, every frame.
    return picture.extension() == ".qoi" ? decodeQoi(picture) : decodeOther(picture);
}

Atlas::Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
             const std::filesystem::path& table)
    : Atlas(renderer, decode(picture), picture, table) {}

Atlas::Atlas(SDL_Renderer* renderer, SurfaceHandle decoded, const std::filesystem::path& picture,
             const std::filesystem::path& table)
    : table_(readTable(table)) {
    SurfaceHandle surface = std::move(decoded);
    try {
        table_.checkFits(surface->w, surface->h);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(table.string() + ": " + e.what());
    }
    findOpaque(*surface);
    texture_.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    surface.reset();
    if (!texture_) {
        throw std::runtime_error("cannot make a texture of " + picture.string() + ": " +
                                 SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    // Cards are drawn scaled and turned; linear filtering keeps their edges and glyphs smooth.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
}

} // namespace platform::sdl
