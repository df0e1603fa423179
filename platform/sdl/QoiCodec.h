#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace platform::sdl {

// QOI pictures of four bytes a pixel, through the reference codec (a header of Debian's
// libqoi-dev). The bytes of a pixel go in and come out in the order they lie in memory, so any
// 32-bit pixel format goes through unchanged, as long as its alpha is the fourth byte. Every
// buffer the codec makes is a mapping of its own (AtlasPixels::map), given back whole.
struct QoiCodec {
    // A decoded picture: a mapping of w * h * 4 bytes made by AtlasPixels::map, the caller's to
    // give back with AtlasPixels::unmap. Null (and w, h untouched) when the bytes are not a QOI
    // picture or there is no room.
    struct Decoded {
        void* pixels = nullptr;
        std::size_t bytes = 0;
        int w = 0;
        int h = 0;
    };
    static Decoded decode(std::span<const unsigned char> data);

    // Decodes a picture of exactly w x h into rows `pitch` bytes apart; false when the bytes
    // are not such a picture.
    static bool decodeInto(std::span<const unsigned char> data, void* pixels, int w, int h,
                           int pitch);

    // The w x h pixels at `pixels`, rows `pitch` bytes apart, as QOI bytes; empty when there is
    // no room.
    static std::vector<unsigned char> encode(const void* pixels, int w, int h, int pitch);
};

} // namespace platform::sdl
