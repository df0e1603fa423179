#include "platform/sdl/Offscreen.h"

#include "platform/sdl/ImageLibrary.h"

#include <stdexcept>
#include <string>

namespace platform::sdl {

Offscreen::Offscreen(const AssetFiles& files, platform::Log& log, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("an offscreen picture needs a positive size");
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        throw std::runtime_error(std::string("cannot make an offscreen picture: ") +
                                 SDL_GetError());
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    painter_ = std::make_unique<Painter>(renderer_.get(), files, log);
}

void Offscreen::render(const Scene& scene) {
    const Vec2 size = scene.screenSize();
    const int logicalW = static_cast<int>(size.x);
    const int logicalH = static_cast<int>(size.y);
    SDL_RenderSetLogicalSize(renderer_.get(), logicalW, logicalH);
    float scale = 1.0f;
    SDL_RenderGetScale(renderer_.get(), &scale, nullptr);
    painter_->draw(scene, scale);
    SDL_RenderPresent(renderer_.get());
}

std::array<std::uint8_t, 4> Offscreen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return {0, 0, 0, 0};
    }
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof value);
    std::array<std::uint8_t, 4> rgba{};
    SDL_GetRGBA(value, surface_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba;
}

void Offscreen::savePng(const std::filesystem::path& file) const {
    if (ImageLibrary::load()->savePng(surface_.get(), file.string().c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

void renderToPng(const Scene& scene, const std::filesystem::path& file, const AssetFiles& files,
                 platform::Log& log, int width, int height) {
    Offscreen offscreen(files, log, width, height);
    offscreen.render(scene);
    offscreen.savePng(file);
}

} // namespace platform::sdl
