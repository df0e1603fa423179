// Frame time of the window front end's drawing: a table of about forty cards from the committed
// atlas, drawn at 1280 x 720 by SDL's software renderer (the slowest renderer the game runs on,
// and the one with no display). Built when the front end is (CHAN_WITH_SDL).
#ifdef CHAN_WITH_SDL

#include "cards/Card.h"
#include "platform/Label.h"
#include "platform/MemoryLog.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Sprite.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Atlas.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/Offscreen.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"
#include "views/DanhSachQuat.h"
#include "views/MauBai.h"
#include "views/TruotBai.h"

#include <benchmark/benchmark.h>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef CHAN_ASSET_DIR
#define CHAN_ASSET_DIR "assets"
#endif

namespace {

using platform::Node;
using platform::Scene;

struct Table {
    Scene scene;
    std::deque<chan::Card> cards; // the views keep pointers to them
    int nextDepth = 0;

    chan::Bai& card(Node& parent, int so, int chat, platform::Vec2 at, float scale) {
        chan::Card& c = cards.emplace_back(so, chat);
        chan::Bai& view = chan::MauBai::tao(parent);
        view.capNhatBai(c);
        view.setPosition(at);
        view.scaleBai(scale);
        view.Depth(nextDepth);
        nextDepth += chan::Bai::SO_CON;
        return view;
    }

    void background() {
        auto& felt = scene.root().addChild<platform::Sprite>("ban");
        felt.setSpriteName("ban");
        felt.setSize(1280.0f, 720.0f);
        felt.setDepth(-100);
    }

    void labels() {
        const char* names[] = {"Bạn", "Chánh Tổng", "Tri Huyện", "Lý Trưởng"};
        for (int i = 0; i < 4; ++i) {
            auto& label = scene.root().addChild<platform::Label>();
            label.setText(std::string(names[i]) + "  " + std::to_string(120 - 35 * i));
            label.setFontSize(22);
            label.setPosition(-500.0f + 330.0f * static_cast<float>(i), 320.0f);
            label.setDepth(2000);
        }
    }
};

// The human's fan of 19 cards turned about their lower edge, three discard rows of seven
// upright cards, the felt and four labels.
void buildTable(Table& t) {
    t.background();
    Node& fan = t.scene.root().addChild<Node>("quat");
    fan.setDrawnAsOne(true); // as the game's fan (DanhSachQuat) is
    fan.setPosition(0.0f, -300.0f);
    for (int i = 0; i < 19; ++i) {
        chan::Bai& view = t.card(fan, 2 + i % 8, i % 3, {}, chan::Bai::SCALE_NGUOI_CHOI);
        view.quayBai(9.0f - static_cast<float>(i), 12.5f, 0.0f);
    }
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 7; ++i) {
            t.card(t.scene.root(), 2 + (i + row) % 8, row,
                   {-420.0f + 50.0f * static_cast<float>(i), 180.0f - 150.0f * row},
                   chan::Bai::SCALE_MAY_CHON);
        }
    }
    t.labels();
}

// Forty upright cards: every sprite goes the software renderer's rectangle path.
void buildUpright(Table& t) {
    t.background();
    for (int i = 0; i < 40; ++i) {
        t.card(t.scene.root(), 2 + i % 8, i % 3,
               {-570.0f + 58.0f * static_cast<float>(i % 20), 150.0f - 250.0f * (i / 20)}, 1.0f);
    }
    t.labels();
}

void renderFrames(benchmark::State& state, void (*build)(Table&)) {
    platform::MemoryLog log;
    platform::sdl::Offscreen offscreen(platform::sdl::AssetFiles::in(CHAN_ASSET_DIR), log);
    Table table;
    build(table);
    offscreen.render(table.scene); // the text textures are made once, as in the window
    for (auto _ : state) {
        offscreen.render(table.scene);
        benchmark::DoNotOptimize(offscreen.pixel(640, 360));
    }
    state.counters["widgets"] = static_cast<double>(offscreen.painter().itemsDrawn());
    state.counters["batches"] = static_cast<double>(offscreen.painter().batches());
    if (!log.errors().empty()) {
        state.SkipWithError(log.errors().front().c_str());
    }
}

void BM_RenderTable(benchmark::State& state) {
    renderFrames(state, buildTable);
}
BENCHMARK(BM_RenderTable)->Unit(benchmark::kMillisecond);

void BM_RenderUprightCards(benchmark::State& state) {
    renderFrames(state, buildUpright);
}
BENCHMARK(BM_RenderUprightCards)->Unit(benchmark::kMillisecond);

// The same table with the game's rows while its cards glide, one frame of a window each: the
// scheduler moves on 1/60 s, the glides move their cards, the table is drawn. Whenever the cards
// land, a card goes from the fan to a discard row and another back, and the fan is spread again,
// so that every frame draws the whole fan on its way (as after a deal or a take) and a card
// crossing the table.
void BM_RenderTableGliding(benchmark::State& state) {
    platform::MemoryLog log;
    platform::sdl::Offscreen offscreen(platform::sdl::AssetFiles::in(CHAN_ASSET_DIR), log);
    platform::Scheduler scheduler;
    Table t;
    t.background();
    Node& table = t.scene.root().addChild<Node>("ban");
    auto& fan = table.addChild<chan::DanhSachQuat>(log, "quat");
    fan.setPosition(0.0f, -300.0f);
    fan.DEPTH(1000);
    std::vector<chan::DanhSachBai*> rows;
    for (int row = 0; row < 3; ++row) {
        auto& r = table.addChild<chan::DanhSachBai>("danh" + std::to_string(row));
        r.setCellSize(50.0f, 0.0f);
        r.setPosition(-420.0f, 180.0f - 150.0f * static_cast<float>(row));
        r.DEPTH(100 * (row + 1));
        rows.push_back(&r);
    }
    auto add = [&t](chan::DanhSachBai& row, int so, int chat, float scale) {
        chan::Card& c = t.cards.emplace_back(so, chat);
        chan::Bai& view = chan::MauBai::tao(row);
        view.capNhatBai(c, row);
        view.scaleBai(scale);
        row.themBai(view, true);
    };
    for (int i = 0; i < 19; ++i) {
        add(fan, 2 + i % 8, i % 3, chan::Bai::SCALE_NGUOI_CHOI);
    }
    fan.xoeQuat();
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 7; ++i) {
            add(*rows[static_cast<std::size_t>(row)], 2 + (i + row) % 8, row,
                chan::Bai::SCALE_MAY_CHON);
        }
    }
    t.labels();
    chan::TruotBai glides(scheduler, table, [](const chan::Bai&) {
        return platform::Transform{{0.0f, 0.0f}, 0.0f, {0.6f, 0.6f}};
    });
    glides.theoDoi(fan);
    for (chan::DanhSachBai* row : rows) {
        glides.theoDoi(*row);
    }
    scheduler.frame();
    offscreen.render(t.scene);
    int moves = 0;
    double gliding = 0;
    double drawnWhole = 0;
    double made = 0;
    for (auto _ : state) {
        if (glides.soDangTruot() == 0) {
            chan::DanhSachBai& row = *rows[static_cast<std::size_t>(moves % 3)];
            chan::Bai* out = fan.getBaiAt(moves % 19);
            chan::Bai* in = row.ListBai().front();
            fan.removeBai(*out);
            out->reSet();
            out->scaleBai(chan::Bai::SCALE_MAY_CHON);
            row.themBai(*out, true);
            in->reSet();
            in->scaleBai(chan::Bai::SCALE_NGUOI_CHOI);
            row.loaiBai(*in);
            fan.themBai(*in, true);
            fan.xoeQuat();
            ++moves;
        }
        scheduler.advance(1.0 / 60.0);
        scheduler.frame();
        gliding += static_cast<double>(glides.soDangTruot());
        offscreen.render(t.scene);
        drawnWhole += static_cast<double>(offscreen.painter().compositesDrawn());
        made += static_cast<double>(offscreen.painter().compositesMade());
        benchmark::DoNotOptimize(offscreen.pixel(640, 360));
    }
    // Per frame: subtrees drawn as one picture, and pictures made.
    state.counters["whole"] = benchmark::Counter(drawnWhole, benchmark::Counter::kAvgIterations);
    state.counters["made"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    state.counters["gliding"] =
        benchmark::Counter(gliding, benchmark::Counter::kAvgIterations); // cards per frame
    if (!log.errors().empty()) {
        state.SkipWithError(log.errors().front().c_str());
    }
}
BENCHMARK(BM_RenderTableGliding)->Unit(benchmark::kMillisecond);

// SDL's software renderer drawing into a picture of its own, for the atlas's benchmarks.
struct SoftwareRenderer {
    explicit SoftwareRenderer(int w = 8, int h = 8)
        : target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target.get())) {}
    platform::sdl::SurfaceHandle target;
    platform::sdl::RendererHandle renderer;
};

// Start-up: the atlas picture decoded, converted and made textures (every page), as the window
// does it over its first frames, from the PNG (argument 0) and from its QOI copy (argument 1).
void BM_LoadAtlas(benchmark::State& state) {
    const std::filesystem::path dir(CHAN_ASSET_DIR);
    const auto picture = dir / (state.range(0) == 0 ? "cards.png" : "cards.qoi");
    const SoftwareRenderer software(1280, 720);
    SDL_Renderer* renderer = software.renderer.get();
    for (auto _ : state) {
        platform::sdl::Atlas atlas(renderer, picture, dir / "cards.atlas");
        atlas.uploadAll();
        benchmark::DoNotOptimize(atlas.pagesMade());
    }
    state.SetLabel(picture.filename().string());
}
BENCHMARK(BM_LoadAtlas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The software renderer's start: the card faces packed from the decoded picture (on other
// threads, taken in before the first page is made; argument 1) against the cards' two pages
// made textures as elsewhere (argument 0).
void BM_PackCardFaces(benchmark::State& state) {
    const std::filesystem::path dir(CHAN_ASSET_DIR);
    const SoftwareRenderer software;
    SDL_Renderer* renderer = software.renderer.get();
    const platform::sdl::AtlasPixels decoded = platform::sdl::Atlas::decode(dir / "cards.qoi");
    const SDL_Surface& whole = *decoded.surface();
    std::unique_ptr<platform::sdl::Atlas> atlas;
    for (auto _ : state) {
        state.PauseTiming();
        atlas.reset();
        // A copy of the decoded picture each time: the atlas gives its rows back.
        platform::sdl::SurfaceHandle copy(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&whole),
                                                                   SDL_PIXELFORMAT_ARGB8888, 0));
        atlas = std::make_unique<platform::sdl::Atlas>(renderer,
                                                       platform::sdl::AtlasPixels(std::move(copy)),
                                                       dir / "cards.qoi", dir / "cards.atlas");
        state.ResumeTiming();
        if (state.range(0) == 1) {
            atlas->packLargeSprites(8);
        }
        // A card from each row.
        benchmark::DoNotOptimize(atlas->source(*atlas->find("nen")).texture);
        benchmark::DoNotOptimize(atlas->source(*atlas->find("8-sach")).texture);
    }
    state.counters["packed_kB"] = static_cast<double>(atlas->packedBytes()) / 1024.0;
    atlas.reset();
}
BENCHMARK(BM_PackCardFaces)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A card face unpacked from its compressed form into a texture of its own, as the software
// renderer does when a card is composed or moves and its face is not among the textures kept:
// two faces drawn in turn with room for one, so every draw unpacks.
void BM_UnpackCardFace(benchmark::State& state) {
    const std::filesystem::path dir(CHAN_ASSET_DIR);
    const SoftwareRenderer software;
    SDL_Renderer* renderer = software.renderer.get();
    platform::sdl::Atlas atlas(renderer, dir / "cards.qoi", dir / "cards.atlas");
    atlas.packLargeSprites(1);
    const platform::sdl::SpriteTable::Rect faces[] = {*atlas.find("5-van"), *atlas.find("8-sach")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(atlas.source(faces[i++ % 2]).texture);
    }
    if (!atlas.error().empty()) {
        state.SkipWithError(atlas.error().c_str());
    }
}
BENCHMARK(BM_UnpackCardFace)->Unit(benchmark::kMicrosecond);

// The part of it the window runs on its decoding thread: the QOI picture to ARGB8888 pixels.
void BM_DecodeAtlasQoi(benchmark::State& state) {
    const std::filesystem::path picture = std::filesystem::path(CHAN_ASSET_DIR) / "cards.qoi";
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::sdl::Atlas::decode(picture));
    }
}
BENCHMARK(BM_DecodeAtlasQoi)->Unit(benchmark::kMillisecond);

} // namespace

#endif // CHAN_WITH_SDL
