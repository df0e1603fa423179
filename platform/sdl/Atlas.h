#pragma once

#include "platform/sdl/AtlasPixels.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/PackedSprites.h"
#include "platform/sdl/SpriteTable.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

// The sprite atlas on one renderer: the table of named rectangles and the picture as textures,
// one a page. A page is a band of the picture's rows holding whole sprites (with the spare rows
// about them, so filtering at their edges reads what it did in the whole picture); it becomes a
// texture when a sprite on it is first drawn. The main menu's felt and buttons lie on other
// pages than the cards, so its first frame waits for the upload of its own rows only, and
// uploadAll() makes the rest once that frame is up. On the software renderer the cards' pages
// are never textures: their sprites are held compressed and each becomes a texture of its own
// while it is drawn (packLargeSprites).
class Atlas {
public:
    // Loads the picture (QOI, which the game ships, or any format SDL2_image reads) and its
    // sprite table.
    // Throws std::runtime_error naming the file and the fault when either is missing or unreadable,
    // the table is malformed, or a sprite lies outside the picture.
    Atlas(SDL_Renderer* renderer, const std::filesystem::path& picture,
          const std::filesystem::path& table);
    // The same from a picture decode() made (`picture` names it in errors).
    Atlas(SDL_Renderer* renderer, AtlasPixels decoded, const std::filesystem::path& picture,
          const std::filesystem::path& table);

    // The picture decoded and put in the renderers' pixel order. Touches no renderer, so any
    // thread may run it: the window decodes while it opens. Throws std::runtime_error naming
    // the file.
    static AtlasPixels decode(const std::filesystem::path& picture);

    // Where a sprite's pixels are: its page's texture and its rectangle in fractions of that
    // page. The texture is null when the page cannot be made (error() says why).
    struct Source {
        SDL_Texture* texture = nullptr;
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 0.0f;
        float v1 = 0.0f;
        // A packed sprite's own texture (packLargeSprites): u0..v1 are still measured on its
        // page, which is pageW x pageH, and the texture's texel (0, 0) is the page's
        // (left, top); onOwnTexture() maps a coordinate on the page onto the texture.
        bool own = false;
        int pageW = 0;
        int pageH = 0;
        int left = 0;
        int top = 0;
        int w = 0;
        int h = 0;
        // The software renderer takes the texel a coordinate falls in, (int)(u * width): a
        // coordinate on the page becomes the middle of the same texel of the sprite's own
        // texture, so the sprite draws exactly the pixels it drew from its page.
        SDL_FPoint onOwnTexture(SDL_FPoint uv) const {
            const int x = static_cast<int>(uv.x * static_cast<float>(pageW)) - left;
            const int y = static_cast<int>(uv.y * static_cast<float>(pageH)) - top;
            return {(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
        }
    };
    Source source(const SpriteTable::Rect& rect);
    // Whether the sprite is held packed (a texture of its own made when drawn, see
    // packLargeSprites): a batch drawn from such textures must be sent before the next
    // source(), which may give one back.
    bool isPacked(const SpriteTable::Rect& rect) const;

    // Makes every page not made yet and lets the decoded picture go.
    void uploadAll();

    // On a renderer that reads whole texels (the software one): the pages of large sprites
    // only (the card faces) are held compressed, each sprite a texture of its own when drawn,
    // at most `textures` at once (PackedSprites), rather than as textures the size of their
    // rows for the whole run. They are encoded at once on other threads and their rows given
    // back before anything else is made. Call before anything is drawn.
    void packLargeSprites(std::size_t textures);

    // Sprites of at least this many pixels, on pages of only such sprites, are packed.
    static constexpr int PACK_PIXELS = 128 * 256;

    // One page for the whole picture, as one texture: for a renderer that samples between
    // texels (OpenGL), coordinates measured on a page rather than on the whole picture land a
    // hair apart and move the odd pixel by a shade. Call before anything is drawn.
    void keepWhole();

    std::optional<SpriteTable::Rect> find(std::string_view name) const { return table_.find(name); }
    const SpriteTable& table() const { return table_; }
    // A large sprite with no transparent pixel (the felt): drawn as a copy, not blended.
    bool isOpaque(std::string_view name) const { return opaque_.contains(name); }

    // Gives each opaque sprite a texture of its own in `format` too, made when it is first
    // drawn (or its page is made): the software renderer copies and stretches a picture straight
    // onto a target of its own format, where from another it first stretches into a temporary
    // picture the size of the target, every frame; and the menu's first frame then waits for
    // the felt alone, not for the band of the picture it lies in. Call before anything is drawn.
    void copyOpaqueSpritesAs(Uint32 format) { opaqueFormat_ = format; }
    // That texture (copied whole, in its own format), or null when there is none.
    SDL_Texture* opaqueCopy(std::string_view name);

    std::size_t pages() const { return pages_.size(); }
    // The packed sprites' compressed bytes (none when nothing is packed).
    std::size_t packedBytes() const { return packed_ ? packed_->packedBytes() : 0; }
    std::size_t pagesMade() const;
    // Why the last page that could not be made was not; empty when none failed.
    const std::string& error() const { return error_; }

    // Sprites of at least this many pixels are checked for transparency when the atlas loads.
    static constexpr int OPAQUE_CHECK_PIXELS = 256 * 256;

private:
    struct Page {
        int top = 0;
        int height = 0;
        TextureHandle texture;
        bool failed = false;
        // Its sprites are held by packed_ instead of a texture; done once they are.
        bool packed = false;
        bool done = false;
        bool made() const { return texture || done; }
    };

    // Fills opaque_ from the atlas in ARGB8888.
    void findOpaque(const SDL_Surface& picture);
    // Cuts the picture's rows into pages between the sprites' bands.
    void cutPages();
    Page& pageOf(int y);
    const Page& pageOf(int y) const;
    void upload(Page& page);
    // Takes in the packed pages' sprites once encoded, giving their rows back; a page whose
    // sprites could not all be packed becomes a texture as on any other renderer.
    void finishPacking();
    struct OpaqueCopy {
        TextureHandle texture;
        bool tried = false;
    };
    // Makes the opaque copies of the sprites on a page about to be made (its rows then go).
    void copyOpaque(const Page& page);
    void makeOpaqueCopy(const std::string& name, OpaqueCopy& copy);
    // The decoded picture goes once every page is made.
    void dropPixelsWhenDone();

    SDL_Renderer* renderer_;
    std::filesystem::path picture_;
    SpriteTable table_;
    AtlasPixels pixels_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Page> pages_;
    std::unique_ptr<PackedSprites> packed_;
    // The opaque sprites, with their own textures once made (copyOpaqueSpritesAs).
    std::map<std::string, OpaqueCopy, std::less<>> opaque_;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    std::string error_;
    // The packed pages' sprites being encoded on other threads, a share each; last, so they are
    // waited for before the picture they read goes.
    struct Encoded {
        SpriteTable::Rect rect;
        PackedSprites::Packed packed;
    };
    std::vector<std::future<std::vector<Encoded>>> encoding_;
    // Two: done before the menu's first frame needs them; four finished sooner but slowed the
    // main thread's start beside them (the first frame 2-3 ms later).
    static constexpr std::size_t ENCODERS = 2;
};

} // namespace platform::sdl
