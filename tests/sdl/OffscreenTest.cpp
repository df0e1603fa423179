#include "platform/sdl/Offscreen.h"

#include "SdlTesting.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/MemoryLog.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/TextureWidget.h"
#include "platform/sdl/AssetFiles.h"

#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using platform::Colour;
using platform::Label;
using platform::MemoryLog;
using platform::Node;
using platform::Scene;
using platform::Sprite;
using platform::Vec2;
using platform::sdl::AssetFiles;
using platform::sdl::Offscreen;
using Pixel = std::array<std::uint8_t, 4>;

namespace {

const Pixel BLACK{0, 0, 0, 255};
const Pixel RED{255, 0, 0, 255};
const Pixel GREEN{0, 255, 0, 255};
const Pixel BLUE{0, 0, 255, 255};
const Pixel WHITE{255, 255, 255, 255};

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        sdltest::writeSolidAtlas(dir);
        files = AssetFiles::in(dir.path());
    }

    Sprite& sprite(Node& parent, const char* name, Vec2 position, Vec2 size, int depth = 0) {
        Sprite& s = parent.addChild<Sprite>();
        s.setSpriteName(name);
        s.setPosition(position);
        s.setSize(size);
        s.setDepth(depth);
        return s;
    }

    // Screen pixel of a scene point (1280 x 720 picture, origin at the centre, y up).
    static Pixel at(const Offscreen& o, float x, float y) {
        return o.pixel(static_cast<int>(640.0f + x), static_cast<int>(360.0f - y));
    }

    sdltest::TempDir dir;
    AssetFiles files;
    MemoryLog log;
    Scene scene;
};

std::string loadError(const AssetFiles& files) {
    MemoryLog log;
    try {
        Offscreen offscreen(files, log);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST_F(OffscreenTest, DrawsSpritesWhereTheSceneSaysWithYUp) {
    sprite(scene.root(), "red", {-400.0f, 200.0f}, {100.0f, 100.0f});
    sprite(scene.root(), "blue", {300.0f, -150.0f}, {60.0f, 40.0f});
    Offscreen offscreen(files, log);
    offscreen.render(scene);

    EXPECT_EQ(at(offscreen, -400.0f, 200.0f), RED);
    EXPECT_EQ(at(offscreen, -445.0f, 245.0f), RED);
    EXPECT_EQ(at(offscreen, -400.0f, -200.0f), BLACK) << "y is up: nothing drawn below";
    EXPECT_EQ(at(offscreen, -460.0f, 200.0f), BLACK);
    EXPECT_EQ(at(offscreen, 300.0f, -150.0f), BLUE);
    EXPECT_EQ(at(offscreen, 0.0f, 0.0f), BLACK);
}

// A button's look shades what is drawn: darker under the mouse, darker still while held.
TEST_F(OffscreenTest, AButtonIsDrawnDarkerHoveredAndPressed) {
    auto& button = scene.root().addChild<platform::Button>("button");
    button.setSpriteName("white");
    button.setSize(100.0f, 100.0f);
    Offscreen offscreen(files, log);
    std::array<int, 3> red{};
    const platform::Button::Look looks[] = {platform::Button::Look::Normal,
                                            platform::Button::Look::Hovered,
                                            platform::Button::Look::Pressed};
    for (std::size_t i = 0; i < 3; ++i) {
        button.setLook(looks[i]);
        offscreen.render(scene);
        red[i] = at(offscreen, 0.0f, 0.0f)[0];
    }
    EXPECT_EQ(red[0], 255);
    EXPECT_NEAR(red[1], 255 * platform::Button::SHADE_HOVERED, 1.5);
    EXPECT_NEAR(red[2], 255 * platform::Button::SHADE_PRESSED, 1.5);
}

TEST_F(OffscreenTest, TurnsSpritesAboutTheirNodeAndAboutAParentPivot) {
    // A tall bar turned a quarter: it lies across where it stood upright.
    Sprite& bar = sprite(scene.root(), "blue", {200.0f, 0.0f}, {20.0f, 200.0f});
    bar.setRotation(90.0f);
    // A card turned about its lower edge: the pivot node turns, the picture sits above it.
    Node& pivot = scene.root().addChild<Node>();
    pivot.setPosition(-300.0f, -200.0f);
    pivot.setRotation(90.0f); // counter-clockwise: what stood above the pivot now lies left of it
    sprite(pivot, "green", {0.0f, 100.0f}, {40.0f, 200.0f});

    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(at(offscreen, 280.0f, 0.0f), BLUE);
    EXPECT_EQ(at(offscreen, 120.0f, 0.0f), BLUE);
    EXPECT_EQ(at(offscreen, 200.0f, 80.0f), BLACK) << "the upright bar's place is empty";
    EXPECT_EQ(at(offscreen, -300.0f - 180.0f, -200.0f), GREEN);
    EXPECT_EQ(at(offscreen, -300.0f - 100.0f, -200.0f + 15.0f), GREEN);
    EXPECT_EQ(at(offscreen, -300.0f, -200.0f + 100.0f), BLACK) << "nothing left above the pivot";
    EXPECT_EQ(at(offscreen, -300.0f + 100.0f, -200.0f), BLACK);
}

// The picture turns with the sprite: the flag's red half (its left) ends where the turn takes
// it, whether the sprite is upright, turned by quarters, mirrored or turned a little.
TEST_F(OffscreenTest, PictureTurnsWithTheSprite) {
    struct Case {
        float rotation;
        float scaleX;
        Vec2 red; // where the red half lies, from the sprite's centre
        Vec2 blue;
    };
    const Case cases[] = {
        {0.0f, 1.0f, {-40.0f, 0.0f}, {40.0f, 0.0f}},
        {90.0f, 1.0f, {0.0f, -40.0f}, {0.0f, 40.0f}},
        {180.0f, 1.0f, {40.0f, 0.0f}, {-40.0f, 0.0f}},
        {270.0f, 1.0f, {0.0f, 40.0f}, {0.0f, -40.0f}},
        {-90.0f, 1.0f, {0.0f, 40.0f}, {0.0f, -40.0f}},
        {0.0f, -1.0f, {40.0f, 0.0f}, {-40.0f, 0.0f}},
        {12.5f, 1.0f, {-39.0f, -8.6f}, {39.0f, 8.6f}},
    };
    for (const Case& c : cases) {
        Scene one;
        Sprite& flag = sprite(one.root(), "flag", {0.0f, 0.0f}, {200.0f, 60.0f});
        flag.setRotation(c.rotation);
        flag.setScale(Vec2{c.scaleX, 1.0f});
        Offscreen offscreen(files, log);
        offscreen.render(one);
        EXPECT_EQ(at(offscreen, c.red.x, c.red.y), RED) << "turned " << c.rotation;
        EXPECT_EQ(at(offscreen, c.blue.x, c.blue.y), BLUE) << "turned " << c.rotation;
    }
}

// A sprite as large as the screen (the table's felt) is drawn whole.
TEST_F(OffscreenTest, DrawsAScreenSizedSprite) {
    sprite(scene.root(), "flag", {0.0f, 0.0f}, {1280.0f, 720.0f});
    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(offscreen.pixel(2, 2), RED);
    EXPECT_EQ(offscreen.pixel(2, 717), RED);
    EXPECT_EQ(offscreen.pixel(1277, 2), BLUE);
    EXPECT_EQ(offscreen.pixel(1277, 717), BLUE);
}

TEST_F(OffscreenTest, DrawsInDepthOrderNotTreeOrder) {
    sprite(scene.root(), "green", {0.0f, 0.0f}, {100.0f, 100.0f}, 5);
    sprite(scene.root(), "red", {40.0f, 0.0f}, {100.0f, 100.0f}, 1);
    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(at(offscreen, 20.0f, 0.0f), GREEN) << "the deeper sprite is drawn over";
    EXPECT_EQ(at(offscreen, 80.0f, 0.0f), RED);
}

TEST_F(OffscreenTest, TintsByColourAndCutsByFillAmount) {
    Sprite& tinted = sprite(scene.root(), "white", {-300.0f, 0.0f}, {100.0f, 100.0f});
    tinted.setColour(Colour{0.0f, 1.0f, 0.0f, 1.0f});
    Sprite& half = sprite(scene.root(), "white", {0.0f, 0.0f}, {100.0f, 100.0f});
    half.setFillAmount(0.5f);
    Sprite& ring = sprite(scene.root(), "white", {300.0f, 0.0f}, {100.0f, 100.0f});
    ring.setFill(Sprite::Fill::Radial);
    ring.setFillAmount(0.25f);
    Sprite& hidden = sprite(scene.root(), "red", {0.0f, 200.0f}, {100.0f, 100.0f});
    hidden.hide();

    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(at(offscreen, -300.0f, 0.0f), GREEN);
    EXPECT_EQ(at(offscreen, -25.0f, 0.0f), WHITE);
    EXPECT_EQ(at(offscreen, 25.0f, 0.0f), BLACK) << "half filled from the left";
    EXPECT_EQ(at(offscreen, 325.0f, 25.0f), WHITE) << "a quarter turn from twelve o'clock";
    EXPECT_EQ(at(offscreen, 325.0f, -25.0f), BLACK);
    EXPECT_EQ(at(offscreen, 275.0f, 25.0f), BLACK);
    EXPECT_EQ(at(offscreen, 0.0f, 200.0f), BLACK) << "a hidden sprite is not drawn";
}

TEST_F(OffscreenTest, DrawsLabelTextAtItsAnchor) {
    Label& label = scene.root().addChild<Label>();
    label.setText("Tứ Ngũ Lục");
    label.setFontSize(40);
    label.setAlignment(Label::Alignment::Left);
    label.setPosition(-200.0f, 100.0f);
    Offscreen offscreen(files, log);
    offscreen.render(scene);

    int inkRight = 0;
    int inkLeft = 0;
    for (int y = 230; y < 290; ++y) {
        for (int x = 300; x < 1100; ++x) {
            const Pixel p = offscreen.pixel(x, y);
            if (p[0] > 128 && p[1] > 128 && p[2] > 128) {
                (x >= 440 ? inkRight : inkLeft) += 1;
            }
        }
    }
    EXPECT_GT(inkRight, 300) << "white text drawn right of its left anchor (x 440)";
    EXPECT_EQ(inkLeft, 0);
}

// Pictures that are not in the atlas: decoded pixels, and image files of the image folder; a
// name that would leave the folder is refused.
TEST_F(OffscreenTest, DrawsTextureWidgetsFromPixelsAndFiles) {
    auto& decoded = scene.root().addChild<platform::TextureWidget>();
    decoded.setPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    decoded.setSize(200.0f, 100.0f);
    decoded.setPosition(-300.0f, 0.0f);
    std::filesystem::create_directories(dir / "images");
    std::filesystem::copy_file(dir / "cards.png", dir / "images" / "tile.png");
    auto& file = scene.root().addChild<platform::TextureWidget>();
    file.setImage("tile.png");
    file.setSize(96.0f * 4.0f, 16.0f * 4.0f); // the solid atlas: red, green, blue, white, flag
    file.setPosition(200.0f, 0.0f);
    auto& outside = scene.root().addChild<platform::TextureWidget>();
    outside.setImage("../cards.png");
    outside.setSize(100.0f, 100.0f);
    outside.setPosition(0.0f, 250.0f);

    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(at(offscreen, -350.0f, 0.0f), RED);
    EXPECT_EQ(at(offscreen, -250.0f, 0.0f), BLUE);
    EXPECT_EQ(at(offscreen, 200.0f - 192.0f + 32.0f, 0.0f), RED);
    EXPECT_EQ(at(offscreen, 200.0f - 192.0f + 96.0f, 0.0f), GREEN);
    EXPECT_EQ(at(offscreen, 0.0f, 250.0f), BLACK);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("refused"), std::string::npos) << log.errors()[0];
}

TEST_F(OffscreenTest, MissingSpriteIsLoggedOnceAndDrawsNothing) {
    sprite(scene.root(), "no-such-sprite", {0.0f, 0.0f}, {100.0f, 100.0f});
    Offscreen offscreen(files, log);
    offscreen.render(scene);
    offscreen.render(scene);
    EXPECT_EQ(at(offscreen, 0.0f, 0.0f), BLACK);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no-such-sprite"), std::string::npos);
}

TEST_F(OffscreenTest, WritesThePictureAsPng) {
    sprite(scene.root(), "red", {0.0f, 0.0f}, {200.0f, 200.0f});
    const auto file = dir / "shot.png";
    platform::sdl::renderToPng(scene, file, files, log);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    const Uint8* centre = pixels + 360 * rgba->pitch + 640 * 4;
    r = centre[0], g = centre[1], b = centre[2], a = centre[3];
    EXPECT_EQ(Pixel({r, g, b, a}), RED);
    const Uint8* corner = pixels + 10 * rgba->pitch + 10 * 4;
    EXPECT_EQ(Pixel({corner[0], corner[1], corner[2], corner[3]}), BLACK);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    EXPECT_THROW(platform::sdl::renderToPng(scene, dir / "no-dir" / "shot.png", files, log),
                 std::runtime_error);
}

TEST_F(OffscreenTest, BrokenAssetsGiveAClearErrorNotACrash) {
    struct Case {
        const char* what;
        std::function<void(AssetFiles&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"no picture", [&](AssetFiles& f) { f.atlasPicture = dir / "missing.png"; },
         "cannot load the atlas picture"},
        {"picture not a PNG",
         [&](AssetFiles& f) {
             dir.write("junk.png", "this is not a picture");
             f.atlasPicture = dir / "junk.png";
         },
         "cannot load the atlas picture"},
        {"no table", [&](AssetFiles& f) { f.atlasTable = dir / "missing.atlas"; },
         "cannot read the sprite table"},
        {"table garbled",
         [&](AssetFiles& f) {
             dir.write("bad.atlas", "red 1 1 14 14\ngreen one 1 14 14\n");
             f.atlasTable = dir / "bad.atlas";
         },
         "bad.atlas: sprite table line 2"},
        {"sprite outside the picture",
         [&](AssetFiles& f) {
             dir.write("big.atlas", "red 1 1 14 14\nwide 0 0 97 16\n");
             f.atlasTable = dir / "big.atlas";
         },
         "\"wide\" (0 0 97 16) lies outside the 96 x 16 atlas picture"},
        {"no font", [&](AssetFiles& f) { f.font = dir / "missing.ttf"; }, "cannot open the font"},
        {"font not a font",
         [&](AssetFiles& f) {
             dir.write("junk.ttf", "not a font either");
             f.font = dir / "junk.ttf";
         },
         "cannot open the font"},
    };
    for (const Case& c : cases) {
        AssetFiles broken = files;
        c.breakIt(broken);
        EXPECT_NE(loadError(broken).find(c.expected), std::string::npos)
            << c.what << ": " << loadError(broken);
    }
    EXPECT_EQ(loadError(files), "(no error)");
}

// The committed atlas and the system font load, and a card face drawn from them is ivory.
TEST_F(OffscreenTest, CommittedAssetsLoadAndDrawACard) {
    Offscreen offscreen(AssetFiles::in(std::string(CHAN_SOURCE_DIR) + "/assets"), log);
    sprite(scene.root(), "nen", {0.0f, 0.0f}, {60.0f, 200.0f});
    offscreen.render(scene);
    const Pixel face = at(offscreen, 0.0f, 0.0f);
    EXPECT_GT(face[0], 200);
    EXPECT_GT(face[1], 190);
    EXPECT_GT(face[2], 150);
    EXPECT_GT(face[0], face[2]) << "ivory, warmer than white";
    EXPECT_TRUE(log.errors().empty());
}

// A subtree drawn as one picture looks as its parts do: upright, pixel for pixel; turned, the
// same colours inside. It is composed once and reused until one of its parts changes.
TEST_F(OffscreenTest, ASubtreeDrawnAsOneLooksAsItsPartsAndIsComposedOnce) {
    Node& card = scene.root().addChild<Node>("card");
    card.setPosition(-200.0f, 100.0f);
    sprite(card, "white", {}, {100.0f, 160.0f}, 0);
    Sprite& mark = sprite(card, "blue", {20.0f, 30.0f}, {40.0f, 40.0f}, 1);
    Sprite& tint = sprite(card, "red", {-20.0f, -40.0f}, {30.0f, 30.0f}, 2);
    tint.setColour(Colour{1.0f, 1.0f, 1.0f, 0.5f});
    Node& turned = scene.root().addChild<Node>("turned");
    turned.setPosition(250.0f, -50.0f);
    turned.setRotation(30.0f);
    sprite(turned, "white", {}, {100.0f, 160.0f}, 10);
    sprite(turned, "green", {0.0f, 40.0f}, {40.0f, 40.0f}, 11);

    Offscreen parts(files, log);
    parts.render(scene);
    card.setDrawnAsOne(true);
    turned.setDrawnAsOne(true);
    Offscreen one(files, log);
    one.render(scene);
    EXPECT_EQ(one.painter().compositesDrawn(), 2u);
    EXPECT_EQ(one.painter().compositesMade(), 2u);
    for (int y = 360 - 100 - 85; y <= 360 - 100 + 85; ++y) {
        for (int x = 640 - 200 - 55; x <= 640 - 200 + 55; ++x) {
            ASSERT_EQ(one.pixel(x, y), parts.pixel(x, y)) << "upright, at " << x << ", " << y;
        }
    }
    // Inside the turned card: its face, and its mark 40 units up its own axis.
    const float c = std::cos(30.0f * 3.14159265f / 180.0f);
    const float s = std::sin(30.0f * 3.14159265f / 180.0f);
    EXPECT_EQ(at(one, 250.0f - 40.0f * s, -50.0f + 40.0f * c), GREEN);
    EXPECT_EQ(at(one, 250.0f + 30.0f * s, -50.0f - 30.0f * c), WHITE);
    EXPECT_EQ(at(parts, 250.0f - 40.0f * s, -50.0f + 40.0f * c), GREEN);

    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 0u) << "nothing changed";
    card.setPosition(-190.0f, 90.0f);
    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 0u) << "a card that moves is the same picture";
    EXPECT_EQ(at(one, -190.0f + 20.0f, 90.0f + 30.0f), BLUE);
    mark.setPosition(-20.0f, 30.0f);
    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 1u) << "only the card whose part moved";
    EXPECT_EQ(at(one, -190.0f - 20.0f, 90.0f + 30.0f), BLUE);
    EXPECT_EQ(at(one, -190.0f + 20.0f, 90.0f + 30.0f), WHITE);
}

// Where one picture would change what is seen, the parts are drawn one by one: a widget of
// another subtree between the parts in depth, text among the parts. A subtree inside one that
// cannot be one picture still may be.
TEST_F(OffscreenTest, ASubtreeIsDrawnPartByPartWhereOnePictureWouldDiffer) {
    Node& between = scene.root().addChild<Node>("between");
    between.setDrawnAsOne(true);
    sprite(between, "white", {-300.0f, 0.0f}, {100.0f, 100.0f}, 0);
    sprite(between, "blue", {-300.0f, 0.0f}, {20.0f, 20.0f}, 2);
    sprite(scene.root(), "green", {-300.0f, 0.0f}, {50.0f, 50.0f}, 1);

    Node& text = scene.root().addChild<Node>("text");
    text.setDrawnAsOne(true);
    Node& card = text.addChild<Node>("card");
    card.setDrawnAsOne(true);
    sprite(card, "white", {0.0f, 0.0f}, {100.0f, 100.0f}, 10);
    sprite(card, "red", {0.0f, 40.0f}, {20.0f, 20.0f}, 11);
    Label& label = text.addChild<Label>();
    label.setText("A");
    label.setDepth(12);

    Offscreen offscreen(files, log);
    offscreen.render(scene);
    EXPECT_EQ(offscreen.painter().compositesDrawn(), 1u) << "only the card inside the text";
    EXPECT_EQ(at(offscreen, -300.0f, 0.0f), BLUE);
    EXPECT_EQ(at(offscreen, -300.0f + 20.0f, 0.0f), GREEN) << "the other widget stays between";
    EXPECT_EQ(at(offscreen, -300.0f + 40.0f, 0.0f), WHITE);
    EXPECT_EQ(at(offscreen, 0.0f, 40.0f), RED);
}

// Parts that reach beyond one another, soft edges included, blend onto the table as they would
// part by part; a subtree that changes frame after frame is drawn part by part until it holds
// still, then composed once.
TEST_F(OffscreenTest, OnePictureBlendsItsSoftEdgesAndWaitsForAStillSubtree) {
    sprite(scene.root(), "blue", {}, {1280.0f, 720.0f}, -1);
    Node& fan = scene.root().addChild<Node>("fan");
    Sprite& left = sprite(fan, "white", {-20.0f, 0.0f}, {60.0f, 60.0f}, 0);
    left.setColour(Colour{1.0f, 1.0f, 1.0f, 0.6f});
    sprite(fan, "red", {30.0f, 10.0f}, {60.0f, 60.0f}, 1).setRotation(20.0f);
    Offscreen parts(files, log);
    parts.render(scene);
    fan.setDrawnAsOne(true);
    Offscreen one(files, log);
    one.render(scene);
    ASSERT_EQ(one.painter().compositesMade(), 1u);
    // Where only the half-clear part lies, and inside the turned one: the same colours.
    for (const Vec2 p : {Vec2{-40.0f, -20.0f}, Vec2{-30.0f, 20.0f}, Vec2{35.0f, 10.0f}}) {
        const Pixel a = at(one, p.x, p.y);
        const Pixel b = at(parts, p.x, p.y);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(std::abs(a[c] - b[c]), 2) << "at " << p.x << ", " << p.y;
        }
    }
    for (int frame = 1; frame <= 3; ++frame) {
        left.setPosition(-20.0f - static_cast<float>(frame), 0.0f);
        one.render(scene);
        EXPECT_EQ(one.painter().compositesMade(), 0u) << "moving, frame " << frame;
        EXPECT_EQ(one.painter().compositesDrawn(), 0u);
    }
    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 1u) << "held still for a frame";
    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 0u);
    EXPECT_EQ(one.painter().compositesDrawn(), 1u);
}

// A subtree on its way keeps its parts: while it glides (a fraction of a pixel each frame) and
// grows, its last picture stands in, made nowhere anew; once it holds still for a frame it is
// made again at its own place and scale, and looks exactly as a first drawing of it there.
TEST_F(OffscreenTest, AGlidingSubtreeIsDrawnFromItsLastPictureUntilItRests) {
    sprite(scene.root(), "blue", {}, {1280.0f, 720.0f}, -1);
    Node& card = scene.root().addChild<Node>("card");
    card.setDrawnAsOne(true);
    sprite(card, "white", {}, {100.0f, 160.0f}, 0);
    sprite(card, "red", {0.0f, 40.0f}, {30.0f, 30.0f}, 1);
    Offscreen one(files, log);
    one.render(scene);
    ASSERT_EQ(one.painter().compositesMade(), 1u);
    for (int frame = 1; frame <= 4; ++frame) {
        card.setPosition(0.3f * static_cast<float>(frame), -0.45f * static_cast<float>(frame));
        card.setScale(1.0f + 0.05f * static_cast<float>(frame));
        one.render(scene);
        EXPECT_EQ(one.painter().compositesMade(), 0u) << "gliding, frame " << frame;
        EXPECT_EQ(one.painter().compositesDrawn(), 1u) << "gliding, frame " << frame;
        EXPECT_EQ(at(one, 0.0f, 40.0f * card.scale().y), RED) << "gliding, frame " << frame;
    }
    one.render(scene);
    EXPECT_EQ(one.painter().compositesMade(), 1u) << "held still for a frame";
    Offscreen fresh(files, log);
    fresh.render(scene);
    for (int y = 360 - 110; y <= 360 + 110; ++y) {
        for (int x = 640 - 75; x <= 640 + 75; ++x) {
            ASSERT_EQ(one.pixel(x, y), fresh.pixel(x, y)) << "at rest, at " << x << ", " << y;
        }
    }
}

// A turned picture on its way (a fan card while the fan spreads) is copied turned rather than
// filled as triangles: each frame it lies where its parts would, its mark up its own axis.
TEST_F(OffscreenTest, ATurningSubtreeLiesWhereItsPartsWould) {
    Node& card = scene.root().addChild<Node>("card");
    card.setDrawnAsOne(true);
    card.setPosition(100.0f, -50.0f);
    sprite(card, "white", {}, {100.0f, 160.0f}, 0);
    sprite(card, "green", {0.0f, 40.0f}, {40.0f, 40.0f}, 1);
    Offscreen one(files, log);
    for (const float degrees : {20.0f, 24.0f, 28.0f, -15.0f}) {
        card.setRotation(degrees);
        one.render(scene);
        EXPECT_EQ(one.painter().compositesDrawn(), 1u) << degrees;
        const float c = std::cos(degrees * 3.14159265f / 180.0f);
        const float s = std::sin(degrees * 3.14159265f / 180.0f);
        EXPECT_EQ(at(one, 100.0f - 40.0f * s, -50.0f + 40.0f * c), GREEN) << degrees;
        EXPECT_EQ(at(one, 100.0f + 30.0f * s, -50.0f - 30.0f * c), WHITE) << degrees;
        EXPECT_EQ(at(one, 100.0f + 60.0f * c, -50.0f + 60.0f * s), BLACK) << "beside, " << degrees;
    }
}
