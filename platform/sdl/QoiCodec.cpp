#include "platform/sdl/QoiCodec.h"

#include "platform/sdl/AtlasPixels.h"

#include <climits>
#include <cstdint>
#include <cstring>

// The reference codec, its buffers made by AtlasPixels::map: the atlas's picture decodes
// straight into a mapping that gives its rows back band by band. Nothing it allocates is freed
// through QOI_FREE: each caller gives back the mapping whole, knowing its size.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(size) platform::sdl::AtlasPixels::map(size)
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
    const Decoded picture = decode(data);
    const bool fits = picture.pixels && picture.w == w && picture.h == h;
    if (fits) {
        const std::size_t row = std::size_t(w) * 4;
        for (int y = 0; y < h; ++y) {
            std::memcpy(static_cast<unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch,
                        static_cast<const unsigned char*>(picture.pixels) + y * row, row);
        }
    }
    AtlasPixels::unmap(picture.pixels, picture.bytes);
    return fits;
}

std::vector<unsigned char> QoiCodec::encode(const void* pixels, int w, int h, int pitch) {
    // The encoder reads its rows back to back.
    const std::size_t row = std::size_t(w) * 4;
    std::vector<unsigned char> rows(row * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        std::memcpy(rows.data() + y * row,
                    static_cast<const unsigned char*>(pixels) + std::ptrdiff_t(y) * pitch, row);
    }
    const qoi_desc desc{static_cast<unsigned int>(w), static_cast<unsigned int>(h), 4, QOI_SRGB};
    int length = 0;
    auto* out = static_cast<unsigned char*>(qoi_encode(rows.data(), &desc, &length));
    if (!out) {
        return {};
    }
    std::vector<unsigned char> bytes(out, out + length);
    // What the encoder asked for: its largest possible output.
    AtlasPixels::unmap(out, std::size_t(w) * std::size_t(h) * (4 + 1) + QOI_HEADER_SIZE +
                                sizeof(qoi_padding));
    return bytes;
}

} // namespace platform::sdl
