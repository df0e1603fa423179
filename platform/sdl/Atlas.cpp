#include "platform/sdl/Atlas.h"

#include <SDL_image.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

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

SurfaceHandle Atlas::decode(const std::filesystem::path& picture) {
    SurfaceHandle surface(IMG_Load(picture.string().c_str()));
    if (!surface) {
        throw std::runtime_error("cannot load the atlas picture " + picture.string() + ": " +
                                 IMG_GetError());
    }
    // In the renderers' own pixel order: the software renderer then blits without converting
    // every pixel of every card, every frame. The decoded copy is freed as soon as the
    // converted one exists. SDL_ConvertPixels reorders the bytes in a third of the time
    // SDL_ConvertSurfaceFormat takes for the same result, and this is on the way to the first
    // frame.
    // (A picture with a palette has no byte order to change: it goes the long way.)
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
