#pragma once

#include "platform/sdl/Handles.h"
#include "platform/sdl/SpriteTable.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::sdl {

// The sprite atlas on one renderer: the picture as a texture and the table of named rectangles.
class Atlas {
public:
    // Loads the picture (any format SDL_image reads: the game ships QOI) and its sprite table.
    // Throws std::runtime_error naming the file and the fault when either is missing or unreadable,
    // the table is malformed, or a sprite lies outside the picture.
    Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
          const std::filesystem::path& table);

    SDL_Texture* texture() const { return texture_.get(); }
    std::optional<SpriteTable::Rect> find(std::string_view name) const { return table_.find(name); }

private:
    SpriteTable table_;
    TextureHandle texture_;
};

} // namespace platform::sdl
