// Card faces held packed on the software renderer, each a texture of its own when drawn: the
// same pixels as from the atlas's pages, and never more textures than the limit.
#include "platform/sdl/PackedSprites.h"

#include "SdlTesting.h"
#include "platform/sdl/Atlas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::sdl::Atlas;
using platform::sdl::PackedSprites;

const std::string ASSETS = std::string(CHAN_SOURCE_DIR) + "/assets/";

using Target = sdltest::SoftwareTarget;

std::vector<Uint32> pixelsOf(const Target& target) {
    const auto* p = static_cast<const Uint32*>(target.surface->pixels);
    return {p, p + static_cast<std::size_t>(target.surface->w) * target.surface->h};
}

// Draws the sprite as the painter does: a quad (turned by `degrees` about its centre, `scale`
// times its size) whose corners take the page's coordinates, mapped onto the sprite's own
// texture when it has one.
void draw(Target& target, const Atlas::Source& from, const platform::sdl::SpriteTable::Rect& rect,
          float scale, float degrees) {
    SDL_SetRenderDrawColor(target.renderer, 20, 90, 40, 255);
    SDL_RenderClear(target.renderer);
    const float c = std::cos(degrees * 3.14159265f / 180.0f);
    const float s = std::sin(degrees * 3.14159265f / 180.0f);
    const float hw = static_cast<float>(rect.w) * scale / 2.0f;
    const float hh = static_cast<float>(rect.h) * scale / 2.0f;
    const float centre = static_cast<float>(target.surface->w) / 2.0f + 0.3f;
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const SDL_FPoint uv[4] = {
        {from.u0, from.v0}, {from.u1, from.v0}, {from.u1, from.v1}, {from.u0, from.v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {centre + corners[i][0] * c - corners[i][1] * s,
                         centre + corners[i][0] * s + corners[i][1] * c};
        v[i].color = {255, 255, 255, 255};
        v[i].tex_coord = from.own ? from.onOwnTexture(uv[i]) : uv[i];
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(SDL_RenderGeometry(target.renderer, from.texture, v, 4, indices, 6), 0)
        << SDL_GetError();
    SDL_RenderFlush(target.renderer);
}

TEST(PackedSprites, EveryCardFaceDrawsThePixelsOfItsPage) {
    Target paged(480, 480);
    Target packed(480, 480);
    Atlas pages(paged.renderer, ASSETS + "cards.qoi", ASSETS + "cards.atlas");
    Atlas own(packed.renderer, ASSETS + "cards.qoi", ASSETS + "cards.atlas");
    own.packLargeSprites(2);
    std::size_t faces = 0;
    for (const auto& [name, rect] : own.table().all()) {
        if (!own.isPacked(rect)) {
            EXPECT_FALSE(own.source(rect).own) << name;
            continue;
        }
        SCOPED_TRACE(name);
        const Atlas::Source from = own.source(rect);
        ASSERT_TRUE(from.own);
        ASSERT_NE(from.texture, nullptr) << own.error();
        ++faces;
        // Upright at the sizes the table draws cards (the rectangle path), and turned as in
        // the fan (the triangle path).
        for (const auto& [scale, degrees] :
             {std::pair{1.0f, 0.0f}, std::pair{0.5f, 0.0f}, std::pair{0.37f, 0.0f},
              std::pair{1.13f, 0.0f}, std::pair{0.6f, 17.0f}, std::pair{0.9f, -40.0f}}) {
            SCOPED_TRACE(testing::Message() << scale << " " << degrees);
            draw(paged, pages.source(rect), rect, scale, degrees);
            draw(packed, own.source(rect), rect, scale, degrees);
            const auto a = pixelsOf(paged);
            const auto b = pixelsOf(packed);
            std::size_t differing = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                differing += a[i] != b[i];
            }
            EXPECT_EQ(differing, 0u);
        }
    }
    EXPECT_EQ(faces, 28u) << "every card face, the back and the cover";
}

} // namespace

namespace {

// The limit holds however many sprites are drawn; the one drawn longest ago goes first, and one
// unpacked again is a texture as before.
TEST(PackedSprites, TheLeastRecentlyDrawnTextureGoesFirst) {
    Target target(8, 8);
    const platform::sdl::AtlasPixels whole = Atlas::decode(ASSETS + "cards.qoi");
    Atlas atlas(target.renderer, ASSETS + "cards.qoi", ASSETS + "cards.atlas");
    const auto a = *atlas.find("nen");
    const auto b = *atlas.find("2-van");
    const auto c = *atlas.find("9-sach");
    PackedSprites sprites(target.renderer, 2);
    for (const auto& rect : {a, b, c}) {
        ASSERT_TRUE(sprites.pack(rect, *whole.surface()));
    }
    EXPECT_FALSE(sprites.holds(*atlas.find("ban")));
    EXPECT_EQ(sprites.unpack(*atlas.find("ban")).texture, nullptr);
    EXPECT_GT(sprites.packedBytes(), 0u);
    EXPECT_LT(sprites.packedBytes(), 3u * 122 * 402 * 4 / 2) << "held compressed";

    for (const auto& rect : {a, b, a, c}) {
        ASSERT_NE(sprites.unpack(rect).texture, nullptr);
    }
    EXPECT_EQ(sprites.textures(), 2u);
    EXPECT_TRUE(sprites.isUnpacked(a));
    EXPECT_FALSE(sprites.isUnpacked(b));
    EXPECT_TRUE(sprites.isUnpacked(c));
    const PackedSprites::Unpacked again = sprites.unpack(b);
    EXPECT_EQ(sprites.textures(), 2u);
    EXPECT_FALSE(sprites.isUnpacked(a));
    // With its pixel of surroundings on every side.
    EXPECT_EQ(again.x, b.x - 1);
    EXPECT_EQ(again.y, b.y - 1);
    EXPECT_EQ(again.w, b.w + 2);
    EXPECT_EQ(again.h, b.h + 2);
}

// The cards' rows are packed (on other threads) as soon as the atlas is told to, and taken in
// before any other page is made: drawing the felt makes its page and finds the cards' two done.
TEST(PackedSprites, TheCardPagesArePackedBeforeAnyOtherPageIsMade) {
    Target target(8, 8);
    Atlas atlas(target.renderer, ASSETS + "cards.qoi", ASSETS + "cards.atlas");
    atlas.packLargeSprites(4);
    EXPECT_TRUE(atlas.isPacked(*atlas.find("lung")));
    EXPECT_FALSE(atlas.isPacked(*atlas.find("ban")))
        << "the felt shares its page with small sprites";
    EXPECT_FALSE(atlas.isPacked(*atlas.find("button")));
    ASSERT_NE(atlas.source(*atlas.find("ban")).texture, nullptr);
    EXPECT_EQ(atlas.pagesMade(), 3u) << "the felt's page and the two rows of cards";
    atlas.uploadAll();
    EXPECT_EQ(atlas.pagesMade(), 4u);
    EXPECT_TRUE(atlas.error().empty()) << atlas.error();
    EXPECT_NE(atlas.source(*atlas.find("lung")).texture, nullptr);
}

} // namespace
