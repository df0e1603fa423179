#include "platform/sdl/PackedSprites.h"

#include "platform/sdl/QoiCodec.h"

#include <algorithm>

namespace platform::sdl {

PackedSprites::PackedSprites(SDL_Renderer* renderer, std::size_t limit)
    : renderer_(renderer), limit_(std::max<std::size_t>(limit, 1)) {}

PackedSprites::Packed PackedSprites::encode(const SpriteTable::Rect& rect,
                                            const SDL_Surface& picture) {
    const int left = std::max(rect.x - 1, 0);
    const int top = std::max(rect.y - 1, 0);
    const int right = std::min(rect.x + rect.w + 1, picture.w);
    const int bottom = std::min(rect.y + rect.h + 1, picture.h);
    Packed packed;
    packed.area = {left, top, right - left, bottom - top};
    packed.bytes =
        QoiCodec::encode(static_cast<const Uint8*>(picture.pixels) + top * picture.pitch + left * 4,
                         packed.area.w, packed.area.h, picture.pitch);
    return packed;
}

bool PackedSprites::add(const SpriteTable::Rect& rect, Packed packed) {
    if (packed.bytes.empty()) {
        return false;
    }
    Entry entry;
    entry.packed = std::move(packed);
    entries_.insert_or_assign(key(rect), std::move(entry));
    return true;
}

PackedSprites::Unpacked PackedSprites::unpack(const SpriteTable::Rect& rect) {
    const auto it = entries_.find(key(rect));
    if (it == entries_.end()) {
        return {};
    }
    Entry& entry = it->second;
    const SDL_Rect& area = entry.packed.area;
    if (!entry.texture) {
        if (textures_ >= limit_) {
            giveBackOldest();
        }
        TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, area.w, area.h));
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
            return {};
        }
        const bool decoded =
            QoiCodec::decodeInto(entry.packed.bytes, pixels, area.w, area.h, pitch);
        SDL_UnlockTexture(texture.get());
        if (!decoded) {
            SDL_SetError("a packed sprite does not decode");
            return {};
        }
        // As the atlas's pages are drawn.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        entry.texture = std::move(texture);
        ++textures_;
    }
    entry.lastUsed = ++uses_;
    return {entry.texture.get(), area.x, area.y, area.w, area.h};
}

bool PackedSprites::isUnpacked(const SpriteTable::Rect& rect) const {
    const auto it = entries_.find(key(rect));
    return it != entries_.end() && it->second.texture;
}

void PackedSprites::giveBackOldest() {
    Entry* oldest = nullptr;
    for (auto& [at, entry] : entries_) {
        if (entry.texture && (!oldest || entry.lastUsed < oldest->lastUsed)) {
            oldest = &entry;
        }
    }
    if (oldest) {
        oldest->texture.reset();
        --textures_;
    }
}

std::size_t PackedSprites::packedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [at, entry] : entries_) {
        bytes += entry.packed.bytes.size();
    }
    return bytes;
}

} // namespace platform::sdl
