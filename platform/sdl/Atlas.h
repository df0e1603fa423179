#pragma once

#include "platform/sdl/Handles.h"
#include "platform/sdl/SpriteTable.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform::sdl {

// The sprite atlas on one renderer: the picture as a texture and the table of named rectangles.
class Atlas {
public:
    // Loads the picture (QOI, which the game ships, or any format SDL2_image reads) and its
    // sprite table.
    // Throws std::runtime_error naming the file and the fault when either is missing or unreadable,
    // the table is malformed, or a sprite lies outside the picture.
    Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
          const std::filesystem::path& table);
    // The same from a picture decode() made (`picture` names it in errors).
    Atlas(SDL_Renderer* renderer, SurfaceHandle decoded, const std::filesystem::path& picture,
          const std::filesystem::path& table);

    // The picture decoded and put in the renderers' pixel order. Touches no renderer, so any
    // thread may run it: the window decodes while it opens. Throws std::runtime_error naming
    // the file.
    static SurfaceHandle decode(const std::filesystem::path& picture);

    SDL_Texture* texture() const { return texture_.get(); }
    std::optional<SpriteTable::Rect> find(std::string_view name) const { return table_.find(name); }
    // A large sprite with no transparent pixel (the felt): drawn as a copy, not blended.
    bool isOpaque(std::string_view name) const { return opaque_.contains(name); }

    // Sprites of at least this many pixels are checked for transparency when the atlas loads.
    static constexpr int OPAQUE_CHECK_PIXELS = 256 * 256;

private:
    // Fills opaque_ from the atlas in ARGB8888.
    void findOpaque(const SDL_Surface& picture);

    SpriteTable table_;
    TextureHandle texture_;
    std::set<std::string, std::less<>> opaque_;
};

} // namespace platform::sdl
