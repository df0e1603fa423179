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
    thread_local std::vector<unsigned char> decoded;
    decoded.resize(row * std::size_t(h));
    ownBuffer = decoded.data();
    qoi_desc desc{};
    const void* picture = qoi_decode(data.data(), static_cast<int>(data.size()), &desc, 4);
    ownBuffer = nullptr;
    if (!picture) {
        return false;
    }
    for (int y = 0; y < h; ++y) {
        std::memcpy(static_cast<unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch,
                    decoded.data() + y * row, row);
    }
    return true;
}

std::vector<unsigned char> QoiCodec::encode(const void* pixels, int w, int h, int pitch) {
    // The encoder reads its rows back to back.
    const std::size_t row = std::size_t(w) * 4;
    thread_local std::vector<unsigned char> rows;
    thread_local std::vector<unsigned char> out;
    rows.resize(row * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        std::memcpy(rows.data() + y * row,
                    static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch, row);
    }
    const qoi_desc desc{static_cast<unsigned int>(w), static_cast<unsigned int>(h), 4, QOI_SRGB};
    // The encoder's largest possible output.
    out.resize(row * std::size_t(h) * 5 / 4 + QOI_HEADER_SIZE + sizeof(qoi_padding));
    ownBuffer = out.data();
    int length = 0;
    auto* bytes = static_cast<unsigned char*>(qoi_encode(rows.data(), &desc, &length));
    ownBuffer = nullptr;
    if (!bytes) {
        return {};
    }
    return {bytes, bytes + length};
}

} // namespace platform::sdl
