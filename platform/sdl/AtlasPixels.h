#pragma once

#include "platform/sdl/Handles.h"

#include <cstddef>

namespace platform::sdl {

// A decoded atlas picture in the renderers' pixel order (ARGB8888), kept only until its rows are
// made textures. Pixels decoded into a mapping of their own give each band of rows back to the
// system as soon as it is uploaded, so the picture and its textures are never both whole in
// memory; a picture from elsewhere (the image library) is freed whole at the end.
class AtlasPixels {
public:
    AtlasPixels() = default;
    explicit AtlasPixels(SurfaceHandle surface) : surface_(std::move(surface)) {}
    // Takes over `pixels`, a mapping of `bytes` made by map(), as a picture of w x h.
    // Throws std::runtime_error when SDL cannot make the surface (the mapping is given back).
    static AtlasPixels adopt(void* pixels, std::size_t bytes, int w, int h);
    ~AtlasPixels();
    AtlasPixels(AtlasPixels&& other) noexcept;
    AtlasPixels& operator=(AtlasPixels&& other) noexcept;
    AtlasPixels(const AtlasPixels&) = delete;
    AtlasPixels& operator=(const AtlasPixels&) = delete;

    // A fresh zeroed mapping of `bytes` for a decoder to write into; null when there is no room.
    static void* map(std::size_t bytes);
    static void unmap(void* pixels, std::size_t bytes);

    explicit operator bool() const { return surface_ != nullptr; }
    SDL_Surface* surface() const { return surface_.get(); }
    SDL_Surface* operator->() const { return surface_.get(); }

    // The rows [top, top + count) are no longer needed: their whole memory pages go back to the
    // system (they read as zero afterwards). Does nothing for a picture not mapped here.
    void release(int top, int count);

private:
    void reset();

    SurfaceHandle surface_;
    void* mapped_ = nullptr;
    std::size_t mappedBytes_ = 0;
};

} // namespace platform::sdl
