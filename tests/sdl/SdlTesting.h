#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sdltest {

// No display, no sound card: video and audio run on SDL's dummy drivers, whatever the machine
// has. (The offscreen video driver would do too, but it loads EGL, whose allocations the leak
// checker of the sanitizer build reports.)
inline void useHeadlessDrivers() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A software renderer drawing into a w x h picture of its own (ARGB8888).
struct SoftwareTarget {
    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("chan-sdl-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

// A small atlas of solid squares whose colours the tests look for in the rendered pixels (red,
// green, blue and white, 16 x 16 pixels each, side by side) and a "flag", red on its left half
// and blue on its right, that shows which way a sprite was turned.
inline void writeSolidAtlas(const TempDir& dir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 16, 32, SDL_PIXELFORMAT_RGBA32);
    const Uint32 red = SDL_MapRGBA(surface->format, 255, 0, 0, 255);
    const Uint32 blue = SDL_MapRGBA(surface->format, 0, 0, 255, 255);
    const Uint32 colours[] = {red,  SDL_MapRGBA(surface->format, 0, 255, 0, 255),
                              blue, SDL_MapRGBA(surface->format, 255, 255, 255, 255),
                              red,  blue};
    for (int i = 0; i < 6; ++i) {
        SDL_Rect square{i * 16, 0, 16, 16};
        SDL_FillRect(surface, &square, colours[i]);
    }
    IMG_SavePNG(surface, (dir / "cards.png").string().c_str());
    SDL_FreeSurface(surface);
    // Each sprite keeps a pixel clear of its neighbours, so filtering never mixes colours.
    dir.write("cards.atlas", "# test atlas\nred 1 1 14 14\ngreen 17 1 14 14\n"
                             "blue 33 1 14 14\nwhite 49 1 14 14\nflag 65 1 30 14\n");
}

} // namespace sdltest
