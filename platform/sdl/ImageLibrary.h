#pragma once

#include "platform/SharedLibrary.h"

#include <SDL.h>
#include <memory>
#include <string>

namespace platform::sdl {

// SDL2_image's entry points, the library loaded when a picture is first read or written rather
// than linked: it and the PNG, JPEG, TIFF and WebP libraries under it are not resolved on the
// way to the first frame (the atlas is QOI, decoded without it). Loading it again after the
// first time costs next to nothing, so callers load it where they need it.
struct ImageLibrary {
    // The library's name as the package installs it (its soname).
    static constexpr const char* FILE = "libSDL2_image-2.0.so.0";

    // Throws std::runtime_error naming the file and what is missing.
    static std::unique_ptr<const ImageLibrary> load(const std::string& file = FILE);

    platform::SharedLibrary so;
    SDL_Surface* (*loadFile)(const char*) = nullptr;
    SDL_Surface* (*loadRw)(SDL_RWops*, int) = nullptr;
    SDL_Texture* (*loadTexture)(SDL_Renderer*, const char*) = nullptr;
    int (*savePng)(SDL_Surface*, const char*) = nullptr;

private:
    explicit ImageLibrary(const std::string& file) : so(file) {}
};

} // namespace platform::sdl
