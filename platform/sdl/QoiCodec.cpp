#include "platform/sdl/QoiCodec.h"

#include "platform/sdl/AtlasPixels.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform::sdl {

namespace {

// Where the codec's next allocation goes when set: a buffer of the thread's own, kept from one
// sprite to the next, so sprites are encoded and decoded without a mapping each (encoders on
// several threads would queue for the system's mappings).
thread_local unsigned char* ownBuffer = nullptr;

// A mapping of the thread's own that grows as needed. Not the heap: freeing blocks this size
// would raise the allocator's threshold for mapping blocks of their own, leaving later
// pictures of that size in the heap for good.
class Scratch {
public:
    Scratch() = default;
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { AtlasPixels::unmap(bytes_, size_); }
    unsigned char* get(std::size_t size) {
        if (size > size_) {
            AtlasPixels::unmap(bytes_, size_);
            bytes_ = static_cast<unsigned char*>(AtlasPixels::map(size));
            size_ = bytes_ ? size : 0;
        }
        return bytes_;
    }

private:
    unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
};

void* allocate(std::size_t size) {
    void* own = std::exchange(ownBuffer, nullptr);
    return own ? own : AtlasPixels::map(size);
}

} // namespace

} // namespace platform::sdl

// The reference codec. A decoded picture is a mapping of its own (AtlasPixels::map): the
// atlas's picture decodes straight into one that gives its rows back band by band. Nothing it
// allocates is freed through QOI_FREE: each caller gives back the mapping whole, knowing its
// size, and a sprite's buffers are the thread's own.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(size) platform::sdl::allocate(size)
#define QOI_FREE(p) static_cast<void>(p)
#include <qoi.h>

namespace platform::sdl {

QoiCodec::Decoded QoiCodec::decode(std::span<const unsigned char> data) {
    if (data.size() > INT_MAX) {
        return {};
    }
    qoi_desc desc{};
    void* pixels = qoi_decode(data.data(), static_cast<int>(data.size()), &desc, 4);
    if (!pixels) {
        return {};
    }
    const int w = static_cast<int>(desc.width);
    const int h = static_cast<int>(desc.height);
    return {pixels, std::size_t(w) * std::size_t(h) * 4, w, h};
}

bool QoiCodec::decodeInto(std::span<const unsigned char> data, void* pixels, int w, int h,
                          int pitch) {
    // The size the header gives, checked before the decoder writes into a buffer of w x h.
    auto side = [&data](std::size_t at) {
        return static_cast<std::uint32_t>(data[at]) << 24 |
               static_cast<std::uint32_t>(data[at + 1]) << 16 |
               static_cast<std::uint32_t>(data[at + 2]) << 8 | data[at + 3];
    };
    if (data.size() < QOI_HEADER_SIZE || data.size() > INT_MAX ||
        side(4) != static_cast<std::uint32_t>(w) || side(8) != static_cast<std::uint32_t>(h)) {
        return false;
    }
    const std::size_t row = std::size_t(w) * 4;
    thread_local Scratch scratch;
    unsigned char* decoded = scratch.get(row * std::size_t(h));
    if (!decoded) {
        return false;
    }
    ownBuffer = decoded;
    qoi_desc desc{};
    const void* picture = qoi_decode(data.data(), static_cast<int>(data.size()), &desc, 4);
    ownBuffer = nullptr;
    if (!picture) {
        return false;
    }
    for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch,
                    decoded + y * row, row);
    }
    return true;
}

std::vector<unsigned char> QoiCodec::encode(const void* pixels, int w, int h, int pitch) {
    // The encoder reads its rows back to back.
    const std::size_t row = std::size_t(w) * 4;
    thread_local Scratch rowScratch;
    thread_local Scratch outScratch;
    unsigned char* rows = rowScratch.get(row * std::size_t(h));
    // The encoder's largest possible output.
    unsigned char* out =
        outScratch.get(row * std::size_t(h) * 5 / 4 + QOI_HEADER_SIZE + sizeof(qoi_padding));
    if (!rows || !out) {
        return {};
    }
    for (int y = 0; y < h; ++y) {
        std::memcpy(rows + y * row,
                    static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch, row);
    }
    const qoi_desc desc{static_cast<unsigned int>(w), static_cast<unsigned int>(h), 4, QOI_SRGB};
    ownBuffer = out;
    int length = 0;
    auto* bytes = static_cast<unsigned char*>(qoi_encode(rows, &desc, &length));
    ownBuffer = nullptr;
    if (!bytes) {
        return {};
    }
    return {bytes, bytes + length};
}

} // namespace platform::sdl
