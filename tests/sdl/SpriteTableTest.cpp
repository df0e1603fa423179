#include "platform/sdl/SpriteTable.h"

#include "SdlTesting.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Atlas.h"
#include "views/Bai.h"
#include "views/MauBai.h"

#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

using platform::sdl::SpriteTable;

namespace {

std::string errorOf(const std::string& text) {
    try {
        SpriteTable::parse(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(SpriteTable, ReadsSpritesSkippingCommentsBlankLinesAndCarriageReturns) {
    const SpriteTable table =
        SpriteTable::parse("# name x y w h\n\nnen 2 4 120 400\r\n  an\t10 20 30 40  \n");
    ASSERT_EQ(table.size(), 2u);
    const auto nen = table.find("nen");
    ASSERT_TRUE(nen.has_value());
    EXPECT_EQ(nen->x, 2);
    EXPECT_EQ(nen->y, 4);
    EXPECT_EQ(nen->w, 120);
    EXPECT_EQ(nen->h, 400);
    ASSERT_TRUE(table.find("an").has_value());
    EXPECT_EQ(table.find("an")->h, 40);
    EXPECT_FALSE(table.find("lung").has_value());
}

TEST(SpriteTable, RejectsMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a 1 2 3\n", "line 1: expected \"name x y w h\", found 4 fields"},
        {"a 1 2 3 4 5\n", "line 1: expected"},
        {"# ok\na 1 2 x 4\n", "line 2: \"x\" is not a whole number"},
        {"a 1 2 3.5 4\n", "\"3.5\" is not a whole number"},
        {"a 1 2 99999999999 4\n", "is not a whole number"},
        {"a 1 2 0 4\n", "empty or negative rectangle"},
        {"a -1 2 3 4\n", "empty or negative rectangle"},
        {"a 1 2 3 4\nb 0 0 1 1\na 5 5 1 1\n", "line 3: sprite \"a\" is given twice"},
        {"# only comments\n\n", "holds no sprite"},
        {"", "holds no sprite"},
    };
    for (const Case& c : cases) {
        EXPECT_NE(errorOf(c.text).find(c.expected), std::string::npos)
            << "table: " << c.text << "error: " << errorOf(c.text);
    }
}

TEST(SpriteTable, ChecksThatEverySpriteFitsThePicture) {
    const SpriteTable table = SpriteTable::parse("a 0 0 64 16\nb 60 0 4 16\n");
    EXPECT_NO_THROW(table.checkFits(64, 16));
    EXPECT_THROW(table.checkFits(63, 16), std::runtime_error);
    EXPECT_THROW(table.checkFits(64, 15), std::runtime_error);
    const SpriteTable huge = SpriteTable::parse("a 2147483647 0 2147483647 1\n");
    EXPECT_THROW(huge.checkFits(64, 16), std::runtime_error);
}

// The committed atlas holds every sprite the card template and the table screen name, inside
// its picture; a regenerated atlas that drops or misplaces one fails here.
TEST(SpriteTable, CommittedAtlasHasEverySpriteTheGameNames) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    const SpriteTable table = SpriteTable::parse(readFile(dir + "cards.atlas"));
    SDL_Surface* picture = IMG_Load((dir + "cards.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_NO_THROW(table.checkFits(picture->w, picture->h));
    EXPECT_LE(picture->w, 2048);
    EXPECT_LE(picture->h, 2048);
    SDL_FreeSurface(picture);

    std::vector<std::string> names = {"vanj",
                                      "van",
                                      "sach",
                                      "10",
                                      "10-van",
                                      "nen",
                                      "an",
                                      "boc",
                                      "lung",
                                      "ban",
                                      "panel",
                                      "button",
                                      "button-disabled",
                                      "checkbox-on",
                                      "checkbox-off",
                                      "cho-ngoi",
                                      "ring",
                                      "thong-bao",
                                      "toi-luot"};
    for (int rank = 2; rank <= 9; ++rank) {
        names.push_back(std::to_string(rank));
        for (const char* suit : {"vanj", "van", "sach"}) {
            names.push_back(std::to_string(rank) + "-" + suit);
        }
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(table.find(name).has_value()) << "missing sprite " << name;
    }
    // Every card layer has the card's shape, so the template can stack them on one spot.
    const auto face = table.find("nen");
    ASSERT_TRUE(face.has_value());
    for (const char* layer : {"lung", "boc", "2-vanj", "9-sach", "10-van"}) {
        const auto rect = table.find(layer);
        ASSERT_TRUE(rect.has_value());
        EXPECT_EQ(rect->w, face->w) << layer;
        EXPECT_EQ(rect->h, face->h) << layer;
    }
    // The value marks' sprites are drawn at the card's density for the sizes the template gives
    // them: a generator and a template that drift apart would stretch the corner's glyphs.
    const float density = static_cast<float>(face->w) / chan::Bai::KICH_THUOC.x;
    struct Mark {
        const char* name;
        platform::Vec2 size;
    };
    for (const Mark mark :
         {Mark{"2", chan::MauBai::KICH_THUOC_SO}, Mark{"9", chan::MauBai::KICH_THUOC_SO},
          Mark{"10", chan::MauBai::KICH_THUOC_SO}, Mark{"vanj", chan::MauBai::KICH_THUOC_CHAT},
          Mark{"sach", chan::MauBai::KICH_THUOC_CHAT}, Mark{"an", chan::MauBai::KICH_THUOC_AN}}) {
        const auto rect = table.find(mark.name);
        ASSERT_TRUE(rect.has_value()) << mark.name;
        EXPECT_FLOAT_EQ(static_cast<float>(rect->w), mark.size.x * density) << mark.name;
        EXPECT_FLOAT_EQ(static_cast<float>(rect->h), mark.size.y * density) << mark.name;
    }
}

// The game loads the QOI copy of the atlas; it must hold exactly the pixels of the PNG, or a
// regenerated PNG was committed without its copy (tools/make-atlas --qoi writes it again).
TEST(SpriteTable, CommittedQoiHasThePixelsOfThePng) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    EXPECT_EQ(platform::sdl::AssetFiles::in(dir).atlasPicture.filename(), "cards.qoi");
    auto load = [](const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* rgba =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return rgba;
    };
    SDL_Surface* png = load(dir + "cards.png");
    SDL_Surface* qoi = load(dir + "cards.qoi");
    ASSERT_NE(png, nullptr) << IMG_GetError();
    ASSERT_NE(qoi, nullptr) << IMG_GetError();
    ASSERT_EQ(qoi->w, png->w);
    ASSERT_EQ(qoi->h, png->h);
    std::size_t differing = 0;
    for (int y = 0; y < png->h; ++y) {
        const auto* a = static_cast<const std::uint8_t*>(png->pixels) + y * png->pitch;
        const auto* b = static_cast<const std::uint8_t*>(qoi->pixels) + y * qoi->pitch;
        for (int x = 0; x < png->w * 4; x += 4) {
            // Fully transparent pixels may differ in colour without showing.
            if (a[x + 3] == 0 && b[x + 3] == 0) {
                continue;
            }
            differing += std::memcmp(a + x, b + x, 4) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0u);
    SDL_FreeSurface(png);
    SDL_FreeSurface(qoi);
}

// The atlas decodes QOI itself, straight into the renderers' pixel order; it must give what
// SDL2_image's path gives for the PNG, pixel for pixel.
TEST(SpriteTable, TheAtlasDecodesItsQoiAsTheImageLibraryDoesThePng) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    const platform::sdl::AtlasPixels qoi = platform::sdl::Atlas::decode(dir + "cards.qoi");
    const platform::sdl::AtlasPixels png = platform::sdl::Atlas::decode(dir + "cards.png");
    ASSERT_EQ(qoi->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(png->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(qoi->w, png->w);
    ASSERT_EQ(qoi->h, png->h);
    std::size_t differing = 0;
    for (int y = 0; y < png->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(png->pixels) +
                                                        y * png->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(qoi->pixels) +
                                                        y * qoi->pitch);
        for (int x = 0; x < png->w; ++x) {
            // Fully transparent pixels may differ in colour without showing.
            if ((a[x] >> 24) == 0 && (b[x] >> 24) == 0) {
                continue;
            }
            differing += a[x] != b[x] ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST(SpriteTable, ABrokenQoiAtlasIsAnErrorNamingTheFile) {
    sdltest::TempDir temp;
    temp.write("empty.qoi", "");
    temp.write("text.qoi", "not a picture at all, only words");
    // Headers claiming pictures too large to make: a gigabyte, and more than the decoder takes.
    temp.write("large.qoi", std::string("qoif\x00\x00\x40\x01\x00\x00\x40\x00\x04\x00", 14) +
                                std::string(8, '\0'));
    temp.write("huge.qoi", std::string("qoif\xff\xff\xff\xff\xff\xff\xff\xff\x04\x00", 14) +
                               std::string(8, '\0'));
    for (const char* name : {"empty.qoi", "text.qoi", "large.qoi", "huge.qoi", "missing.qoi"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = temp.path() / name;
        try {
            platform::sdl::Atlas::decode(file);
            ADD_FAILURE() << "decoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

// The felt has no transparent pixel and is drawn as a copy; a card face, with its soft rim, is
// blended. A drawing with a hole in it is never taken for opaque.
TEST(SpriteTable, OnlyLargeSpritesWithoutTransparencyAreOpaque) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        const platform::sdl::Atlas atlas(renderer, dir + "cards.qoi", dir + "cards.atlas");
        EXPECT_TRUE(atlas.isOpaque("ban"));
        EXPECT_FALSE(atlas.isOpaque("nen"));
        EXPECT_FALSE(atlas.isOpaque("khong-co"));
    }
    // A 256 x 256 square, opaque but for one pixel.
    sdltest::TempDir temp;
    SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, 512, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 10, 120, 40, 255));
    SDL_Rect hole{400, 100, 1, 1};
    SDL_FillRect(square, &hole, SDL_MapRGBA(square->format, 10, 120, 40, 254));
    IMG_SavePNG(square, (temp.path() / "a.png").string().c_str());
    SDL_FreeSurface(square);
    temp.write("a.atlas", "full 0 0 256 256\nholed 256 0 256 256\n");
    {
        const platform::sdl::Atlas atlas(renderer, temp.path() / "a.png", temp.path() / "a.atlas");
        EXPECT_TRUE(atlas.isOpaque("full"));
        EXPECT_FALSE(atlas.isOpaque("holed"));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
