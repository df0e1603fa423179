#pragma once

#include "platform/sdl/Handles.h"
#include "platform/sdl/SpriteTable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace platform::sdl {

// Large sprites held compressed (QOI) rather than as textures: each becomes a texture of its
// own when it is drawn, and at most `limit` are textures at once, the one drawn longest ago
// going first. A card face is drawn from the atlas only while a card picture is composed or a
// card moves, so a few textures serve the whole table at a fraction of the memory.
class PackedSprites {
public:
    PackedSprites(SDL_Renderer* renderer, std::size_t limit);

    // A sprite compressed: the area of the picture it covers and its QOI bytes (none when
    // there was no room).
    struct Packed {
        SDL_Rect area{};
        std::vector<unsigned char> bytes;
    };
    // Compresses the sprite at `rect` of `picture` (32 bits a pixel) with the pixel about it on
    // every side (within the picture), which sampling at its edges reads. Touches nothing but
    // the picture's pixels, which it only reads: any thread may run it.
    static Packed encode(const SpriteTable::Rect& rect, const SDL_Surface& picture);
    // Holds the sprite encode() made; false (and not held) when it has no bytes.
    bool add(const SpriteTable::Rect& rect, Packed packed);
    bool pack(const SpriteTable::Rect& rect, const SDL_Surface& picture) {
        return add(rect, encode(rect, picture));
    }
    bool holds(const SpriteTable::Rect& rect) const { return entries_.contains(key(rect)); }

    // The texture of a sprite and where it lies: its texel (0, 0) is the picture's pixel
    // (x, y). The texture is null when the sprite is not held or its texture cannot be made.
    struct Unpacked {
        SDL_Texture* texture = nullptr;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    // Unpacks the sprite when it is not a texture already, giving back the least recently
    // used texture beyond the limit. A texture given back may still be in the renderer's
    // queue (SDL draws what it holds first) but must not be in a batch not yet sent.
    Unpacked unpack(const SpriteTable::Rect& rect);
    bool isUnpacked(const SpriteTable::Rect& rect) const;

    std::size_t textures() const { return textures_; }
    std::size_t packedBytes() const;

private:
    struct Entry {
        Packed packed;
        TextureHandle texture;
        std::uint64_t lastUsed = 0;
    };
    static std::pair<int, int> key(const SpriteTable::Rect& rect) { return {rect.x, rect.y}; }
    void giveBackOldest();

    SDL_Renderer* renderer_;
    std::size_t limit_;
    std::map<std::pair<int, int>, Entry> entries_;
    std::size_t textures_ = 0;
    std::uint64_t uses_ = 0;
};

} // namespace platform::sdl
