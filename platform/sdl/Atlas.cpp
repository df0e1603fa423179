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

Atlas::Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
             const std::filesystem::path& table)
    : table_(readTable(table)) {
    SurfaceHandle surface(IMG_Load(picture.string().c_str()));
    if (!surface) {
        throw std::runtime_error("cannot load the atlas picture " + picture.string() + ": " +
                                 IMG_GetError());
    }
    try {
        table_.checkFits(surface->w, surface->h);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(table.string() + ": " + e.what());
    }
    // In the renderers' own pixel order: the software renderer then blits without converting
    // every pixel of every card, every frame. Each copy is freed as soon as the next exists, so
    // at most two pictures of the atlas are in memory at once.
    SurfaceHandle native(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (native) {
        surface = std::move(native);
    }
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
