#include "platform/sdl/AtlasPixels.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace platform::sdl {

void* AtlasPixels::map(std::size_t bytes) {
    // Every page is written by the decoder: made present in one call, not one fault a page.
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void AtlasPixels::unmap(void* pixels, std::size_t bytes) {
    if (pixels) {
        munmap(pixels, bytes);
    }
}

AtlasPixels AtlasPixels::adopt(void* pixels, std::size_t bytes, int w, int h) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        unmap(pixels, bytes);
        throw std::runtime_error(SDL_GetError());
    }
    AtlasPixels picture(std::move(surface));
    picture.mapped_ = pixels;
    picture.mappedBytes_ = bytes;
    return picture;
}

AtlasPixels::~AtlasPixels() {
    reset();
}

AtlasPixels::AtlasPixels(AtlasPixels&& other) noexcept
    : surface_(std::move(other.surface_)), mapped_(std::exchange(other.mapped_, nullptr)),
      mappedBytes_(std::exchange(other.mappedBytes_, 0)) {}

AtlasPixels& AtlasPixels::operator=(AtlasPixels&& other) noexcept {
    if (this != &other) {
        reset();
        surface_ = std::move(other.surface_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedBytes_ = std::exchange(other.mappedBytes_, 0);
    }
    return *this;
}

void AtlasPixels::reset() {
    surface_.reset(); // the surface only borrows a mapping: it goes first
    unmap(mapped_, mappedBytes_);
    mapped_ = nullptr;
    mappedBytes_ = 0;
}

void AtlasPixels::release(int top, int count) {
    if (!mapped_ || !surface_ || count <= 0) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto base = reinterpret_cast<std::uintptr_t>(mapped_);
    const std::uintptr_t pitch = static_cast<std::uintptr_t>(surface_->pitch);
    // Only whole pages inside the rows: a page shared with a row still wanted stays.
    const std::uintptr_t from =
        (base + static_cast<std::uintptr_t>(top) * pitch + page - 1) / page * page;
    const std::uintptr_t to =
        std::min<std::uintptr_t>(base + static_cast<std::uintptr_t>(top + count) * pitch,
                                 base + mappedBytes_) /
        page * page;
    if (to > from) {
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

} // namespace platform::sdl
