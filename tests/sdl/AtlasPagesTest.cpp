// The atlas made a texture page by page: where the pages are cut, which the first drawing
// makes, and that every sprite draws the same pixels from its page as from the whole picture.
#include "SdlTesting.h"
#include "platform/sdl/Atlas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::sdl::Atlas;

using sdltest::SoftwareTarget;

// A picture of w x h in one colour, with its table.
void writeAtlas(const sdltest::TempDir& dir, int w, int h, const std::string& table) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 30, 30, 255));
    IMG_SavePNG(picture, (dir / "a.png").string().c_str());
    SDL_FreeSurface(picture);
    dir.write("a.atlas", table);
}

TEST(AtlasPages, PagesAreCutOnlyWhereTwoSpareRowsPartTheSprites) {
    const struct {
        const char* what;
        std::string table;
        std::size_t pages;
    } cases[] = {
        {"one row of sprites", "a 0 2 8 8\nb 10 4 8 8\n", 1},
        {"two spare rows between them", "a 0 0 8 8\nb 0 10 8 8\n", 2},
        {"one spare row only", "a 0 0 8 8\nb 0 9 8 8\n", 1},
        {"touching", "a 0 0 8 8\nb 0 8 8 8\n", 1},
        {"overlapping bands joined first", "a 0 0 8 8\nb 10 6 8 8\nc 0 20 8 8\n", 2},
        {"three bands", "a 0 1 8 8\nb 0 12 8 8\nc 0 24 8 6\n", 3},
    };
    sdltest::TempDir dir;
    SoftwareTarget target(8, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAtlas(dir, 32, 32, c.table);
        Atlas atlas(target.renderer, dir / "a.png", dir / "a.atlas");
        EXPECT_EQ(atlas.pages(), c.pages);
        EXPECT_EQ(atlas.pagesMade(), 0u);
        atlas.uploadAll();
        EXPECT_EQ(atlas.pagesMade(), c.pages);
        EXPECT_TRUE(atlas.error().empty()) << atlas.error();
    }
}

// Each sprite's rectangle, read back from its page, is the rectangle of the whole picture, with
// the spare row above and below it (what filtering at its edges reads).
TEST(AtlasPages, EverySpriteOfTheGameAtlasReadsItsOwnPixelsFromItsPage) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    const platform::sdl::AtlasPixels whole = Atlas::decode(dir + "cards.qoi");
    SoftwareTarget target(8, 8);
    Atlas atlas(target.renderer, dir + "cards.qoi", dir + "cards.atlas");
    // The cards' two rows, the felt's row and the buttons' row.
    EXPECT_EQ(atlas.pages(), 4u);
    for (const auto& name : {"ban", "button", "2-van", "10-van", "ring", "vanj"}) {
        SCOPED_TRACE(name);
        const auto rect = atlas.find(name);
        ASSERT_TRUE(rect);
        const Atlas::Source from = atlas.source(*rect);
        ASSERT_NE(from.texture, nullptr) << atlas.error();
        int pageW = 0;
        int pageH = 0;
        SDL_QueryTexture(from.texture, nullptr, nullptr, &pageW, &pageH);
        EXPECT_FLOAT_EQ(from.u0 * static_cast<float>(pageW), static_cast<float>(rect->x));
        EXPECT_FLOAT_EQ((from.u1 - from.u0) * static_cast<float>(pageW),
                        static_cast<float>(rect->w));
        EXPECT_FLOAT_EQ((from.v1 - from.v0) * static_cast<float>(pageH),
                        static_cast<float>(rect->h));
        const int top = static_cast<int>(from.v0 * static_cast<float>(pageH) + 0.5f);
        ASSERT_GE(top, 1);
        ASSERT_LE(top + rect->h + 1, pageH);
        // The page's rows from one above the sprite to one below, copied out by the renderer.
        SDL_Texture* reader = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, rect->w, rect->h + 2);
        SDL_SetRenderTarget(target.renderer, reader);
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect cut{rect->x, top - 1, rect->w, rect->h + 2};
        SDL_RenderCopy(target.renderer, from.texture, &cut, nullptr);
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> read(static_cast<std::size_t>(rect->w) * (rect->h + 2));
        ASSERT_EQ(SDL_RenderReadPixels(target.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                       read.data(), rect->w * 4),
                  0);
        SDL_SetRenderTarget(target.renderer, nullptr);
        SDL_DestroyTexture(reader);
        std::size_t differing = 0;
        for (int y = 0; y < rect->h + 2; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(whole->pixels) + (rect->y - 1 + y) * whole->pitch);
            for (int x = 0; x < rect->w; ++x) {
                differing += row[rect->x + x] != read[static_cast<std::size_t>(y) * rect->w + x];
            }
        }
        EXPECT_EQ(differing, 0u);
    }
}

// The menu's first frame draws from the felt's and the buttons' pages; the cards' pages wait
// for uploadAll(), and drawing a card before then makes its page on the spot.
TEST(AtlasPages, APageIsMadeWhenFirstDrawnFromOrByUploadAll) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    SoftwareTarget target(8, 8);
    Atlas atlas(target.renderer, dir + "cards.qoi", dir + "cards.atlas");
    ASSERT_NE(atlas.source(*atlas.find("ban")).texture, nullptr);
    ASSERT_NE(atlas.source(*atlas.find("button")).texture, nullptr);
    EXPECT_EQ(atlas.pagesMade(), 2u);
    ASSERT_NE(atlas.source(*atlas.find("7-sach")).texture, nullptr);
    EXPECT_EQ(atlas.pagesMade(), 3u);
    atlas.uploadAll();
    EXPECT_EQ(atlas.pagesMade(), 4u);
    // Sprites on one page share its texture.
    EXPECT_EQ(atlas.source(*atlas.find("2-van")).texture,
              atlas.source(*atlas.find("6-van")).texture);
}

} // namespace

namespace {

// An opaque sprite copied in the window's format holds the same colours as the picture, made
// without the page it lies on; a sprite with transparency gets no copy.
TEST(AtlasPages, OpaqueSpritesGetACopyInTheFormatAsked) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    const platform::sdl::AtlasPixels whole = Atlas::decode(dir + "cards.qoi");
    SoftwareTarget target(8, 8);
    Atlas atlas(target.renderer, dir + "cards.qoi", dir + "cards.atlas");
    atlas.copyOpaqueSpritesAs(SDL_PIXELFORMAT_RGB888);
    const auto felt = atlas.find("ban");
    ASSERT_TRUE(felt);
    SDL_Texture* copy = atlas.opaqueCopy("ban");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(atlas.pagesMade(), 0u);
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(copy, &format, nullptr, &w, &h);
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGB888);
    EXPECT_EQ(w, felt->w);
    EXPECT_EQ(h, felt->h);
    // Copied onto an ARGB target, the colours come back as they are in the picture.
    SDL_Texture* reader = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_SetRenderTarget(target.renderer, reader);
    SDL_RenderCopy(target.renderer, copy, nullptr, nullptr);
    std::vector<Uint32> read(static_cast<std::size_t>(w) * h);
    ASSERT_EQ(SDL_RenderReadPixels(target.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(),
                                   w * 4),
              0);
    SDL_SetRenderTarget(target.renderer, nullptr);
    SDL_DestroyTexture(reader);
    std::size_t differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) +
                                                          (felt->y + y) * whole->pitch);
        for (int x = 0; x < w; ++x) {
            differing += (row[felt->x + x] & 0xFFFFFF) !=
                         (read[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF);
        }
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(atlas.opaqueCopy("nen"), nullptr);
    atlas.uploadAll();
    EXPECT_EQ(atlas.opaqueCopy("ban"), copy);
}

// A page made before its opaque sprite was ever drawn still leaves that sprite its colours: the
// copy is made from the rows before the page gives them back.
TEST(AtlasPages, AnOpaqueCopyAfterItsPageStillHasItsPixels) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    SoftwareTarget target(8, 8);
    Atlas atlas(target.renderer, dir + "cards.qoi", dir + "cards.atlas");
    atlas.copyOpaqueSpritesAs(SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(atlas.source(*atlas.find("panel")).texture, nullptr); // the felt's page
    SDL_Texture* copy = atlas.opaqueCopy("ban");
    ASSERT_NE(copy, nullptr);
    SDL_SetRenderTarget(target.renderer, nullptr);
    SDL_RenderCopy(target.renderer, copy, nullptr, nullptr);
    const Uint32 pixel = static_cast<const Uint32*>(target.surface->pixels)[0];
    // The felt is green, never the black of rows already given back.
    EXPECT_GT((pixel >> 8) & 0xFF, 60u) << std::hex << pixel;
}

} // namespace

namespace {

TEST(AtlasPages, AWholeAtlasIsOnePage) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    SoftwareTarget target(8, 8);
    Atlas atlas(target.renderer, dir + "cards.qoi", dir + "cards.atlas");
    atlas.keepWhole();
    EXPECT_EQ(atlas.pages(), 1u);
    const auto felt = atlas.find("ban");
    const Atlas::Source from = atlas.source(*felt);
    ASSERT_NE(from.texture, nullptr);
    EXPECT_EQ(atlas.pagesMade(), 1u);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(from.texture, nullptr, nullptr, &w, &h);
    const platform::sdl::AtlasPixels whole = Atlas::decode(dir + "cards.qoi");
    EXPECT_EQ(w, whole->w);
    EXPECT_EQ(h, whole->h);
    EXPECT_FLOAT_EQ(from.v0, static_cast<float>(felt->y) / static_cast<float>(whole->h));
    EXPECT_EQ(atlas.source(*atlas.find("2-van")).texture, from.texture);
}

} // namespace
