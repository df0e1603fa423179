#include "platform/sdl/Pictures.h"

#include "platform/sdl/ImageLibrary.h"

#include <stdexcept>

namespace platform::sdl {

namespace {

// Image names come from game code; only a plain relative path inside the image folder is
// looked up, so a name can never reach other files.
bool insideFolder(const std::filesystem::path& name) {
    if (name.empty() || name.is_absolute() || name.has_root_path()) {
        return false;
    }
    for (const auto& part : name) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

void smooth(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

} // namespace

Pictures::Pictures(SDL_Renderer* renderer, std::filesystem::path imageDir, platform::Log& log)
    : renderer_(renderer), imageDir_(std::move(imageDir)), log_(log) {}

SDL_Texture* Pictures::get(const TextureWidget& widget) {
    if (const auto& pixels = widget.pixels()) {
        auto it = decoded_.find(pixels.get());
        if (it == decoded_.end()) {
            Decoded entry{pixels, nullptr};
            SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(pixels->rgba.data()), pixels->width, pixels->height, 32,
                pixels->width * 4, SDL_PIXELFORMAT_RGBA32));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            }
            if (entry.texture) {
                smooth(entry.texture.get());
            } else {
                log_.error(std::string("cannot make a texture of a decoded picture: ") +
                           SDL_GetError());
            }
            it = decoded_.emplace(pixels.get(), std::move(entry)).first;
        }
        return it->second.texture.get();
    }
    return widget.image().empty() ? nullptr : image(widget.image());
}

SDL_Texture* Pictures::image(const std::string& name) {
    auto it = images_.find(name);
    if (it != images_.end()) {
        return it->second.get();
    }
    TextureHandle texture;
    if (!insideFolder(name)) {
        log_.error("picture name refused: \"" + name + "\"");
    } else {
        const std::filesystem::path file = imageDir_ / name;
        try {
            texture.reset(ImageLibrary::load()->loadTexture(renderer_, file.string().c_str()));
            if (!texture) {
                throw std::runtime_error(SDL_GetError());
            }
            smooth(texture.get());
        } catch (const std::runtime_error& e) {
            log_.error("cannot load the picture " + file.string() + ": " + e.what());
        }
    }
    return images_.emplace(name, std::move(texture)).first->second.get();
}

void Pictures::endFrame() {
    std::erase_if(decoded_, [](const auto& item) { return item.second.pixels.use_count() == 1; });
}

} // namespace platform::sdl
