#pragma once

#include "platform/Label.h"
#include "platform/MappedFile.h"
#include "platform/sdl/Handles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// Label text rendered by SDL2_ttf into textures, kept while they are drawn: a label that does
// not change costs one lookup a frame. Text is rendered white and tinted when drawn, so the
// label's colour is not part of the key.
class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0; // pixels
        int height = 0;
    };

    // Throws std::runtime_error naming the font file when it cannot be opened.
    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at a font height of pixelSize (clamped to 1..512), wrapped at wrapPixels (0 for
    // explicit line breaks only), lines aligned as given. Null when there is nothing to draw
    // (blank text) or SDL_ttf refused it.
    const Text* get(std::string_view text, int pixelSize, int wrapPixels,
                    Label::Alignment alignment);

    // Ends a drawing: texts not used by it are let go once the cache has grown past a limit.
    void endFrame();

    std::size_t size() const { return texts_.size(); }

private:
    struct Entry {
        TextureHandle texture;
        Text text;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* font(int pixelSize);

    static constexpr std::size_t KEEP = 256;

    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    // The font file, mapped: the font engine reads from memory instead of going back to the
    // file for each small read it makes, and only the parts it reads are brought in.
    std::optional<MappedFile> fontBytes_;
    FontHandle font_;
    int fontPixelSize_ = 0;
    std::map<std::string, Entry, std::less<>> texts_;
    std::string key_;
    std::uint64_t frame_ = 1;
};

} // namespace platform::sdl
