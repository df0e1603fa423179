#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

int ttfAlignment(Label::Alignment alignment) {
    switch (alignment) {
    case Label::Alignment::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case Label::Alignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case Label::Alignment::Centre:
        break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    try {
        std::string why;
        try {
            fontBytes_.emplace(fontFile_);
        } catch (const std::runtime_error& e) {
            why = e.what();
        }
        if (fontBytes_ && !font(24)) {
            why = TTF_GetError();
        }
        if (!why.empty()) {
            throw std::runtime_error("cannot open the font " + fontFile_.string() + ": " + why);
        }
    } catch (...) {
        TTF_Quit();
        throw;
    }
}

TextCache::~TextCache() {
    texts_.clear();
    font_.reset();
    TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (font_) {
        // One face for every size: a size costs a change of scale, not a face of its own and its
        // caches (the glyphs of a text are rendered once, when its texture is made).
        if (pixelSize != fontPixelSize_) {
            if (TTF_SetFontSize(font_.get(), pixelSize) != 0) {
                return nullptr;
            }
            fontPixelSize_ = pixelSize;
        }
        return font_.get();
    }
    SDL_RWops* in = SDL_RWFromConstMem(fontBytes_->data(), static_cast<int>(fontBytes_->size()));
    if (!in) {
        return nullptr;
    }
    font_.reset(TTF_OpenFontRW(in, 1, pixelSize));
    if (!font_) {
        return nullptr;
    }
    fontPixelSize_ = pixelSize;
    // Light hinting: crisp at the size rendered, without distorting glyphs drawn turned.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT);
    return font_.get();
}

const TextCache::Text* TextCache::get(std::string_view text, int pixelSize, int wrapPixels,
                                      Label::Alignment alignment) {
    if (blank(text)) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, 512);
    wrapPixels = std::max(wrapPixels, 0);
    key_.assign(text);
    key_ += '\0';
    key_ += std::to_string(pixelSize) + ' ' + std::to_string(wrapPixels) + ' ' +
            std::to_string(static_cast<int>(alignment));
    auto it = texts_.find(key_);
    if (it == texts_.end()) {
        Entry entry;
        if (TTF_Font* f = font(pixelSize)) {
            TTF_SetFontWrappedAlign(f, ttfAlignment(alignment));
            const std::string zeroEnded(text);
            SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(f, zeroEnded.c_str(),
                                                                 SDL_Color{255, 255, 255, 255},
                                                                 static_cast<Uint32>(wrapPixels)));
            if (surface) {
                entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                if (entry.texture) {
                    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
                    entry.text = {entry.texture.get(), surface->w, surface->h};
                }
            }
        }
        // A failure is kept too (as a null texture) so it is not retried every frame.
        it = texts_.emplace(key_, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.text.texture ? &it->second.text : nullptr;
}

void TextCache::endFrame() {
    if (texts_.size() > KEEP) {
        std::erase_if(texts_, [this](const auto& item) { return item.second.lastUsed != frame_; });
    }
    ++frame_;
}

} // namespace platform::sdl
