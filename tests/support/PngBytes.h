#pragma once

// PNG files made in memory for the tests that decode or draw pictures: w x h pixels, each
// (x, y, blue, 255) unless a solid colour is asked for.

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace chan::test {

struct Rgb {
    std::uint8_t r, g, b;
};

inline std::string pngBytes(int w, int h, std::uint8_t blue = 7, std::optional<Rgb> solid = {}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            row[x * 4 + 0] = solid ? solid->r : static_cast<std::uint8_t>(x);
            row[x * 4 + 1] = solid ? solid->g : static_cast<std::uint8_t>(y);
            row[x * 4 + 2] = solid ? solid->b : blue;
            row[x * 4 + 3] = 255;
        }
    }
    std::string out(4096 + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 8, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    const int saved = IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (saved != 0) {
        throw std::runtime_error(std::string("cannot make a PNG: ") + IMG_GetError());
    }
    return out;
}

} // namespace chan::test
