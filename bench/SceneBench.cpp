// Scene graph costs on a full card table: the draw list a renderer asks for every redraw, tap
// routing, and a card moving between rows.
#include "app/SimTaps.h"
#include "platform/Button.h"
#include "platform/DrawList.h"
#include "platform/Grid.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::DrawItem;
using platform::DrawList;
using platform::Grid;
using platform::Node;
using platform::Scene;
using platform::Sprite;

// A card like the game's: a pivot, a tappable face, a picture, two value marks of three sprites
// and a drawn-card mark: 12 nodes.
Node& addCard(Node& parent, int depth) {
    Node& card = parent.addChild<Node>("Bai");
    Button& face = card.addChild<Button>("sNen");
    face.setSpriteName("face");
    face.setSize(60, 90);
    face.setPosition(0, 30);
    face.setDepth(depth + 1);
    Sprite& picture = face.addChild<Sprite>("sAnh");
    picture.setSpriteName("9-van");
    picture.setDepth(depth + 2);
    for (const char* mark : {"tren", "duoi"}) {
        Node& value = face.addChild<Node>(mark);
        int level = 3;
        for (const char* part : {"sAn", "sChat", "sSo"}) {
            Sprite& sprite = value.addChild<Sprite>(part);
            sprite.setSpriteName(part);
            sprite.setDepth(depth + level++);
        }
    }
    face.addChild<Sprite>("sBoc").setDepth(depth + 6);
    return card;
}

struct Table {
    Scene scene;
    std::vector<Grid*> rows;
    bool nudged_ = false;

    // Moves the first card of the first row back and forth by one unit: a change of the table
    // that a tap must see.
    void nudge() {
        nudged_ = !nudged_;
        rows[0]->childAt(0)->setPosition(nudged_ ? 1.0f : 0.0f, 0);
    }

    explicit Table(int cards) {
        for (int r = 0; r < 8; ++r) {
            Grid& row = scene.root().addChild<Grid>("row");
            row.setCellSize(30, 0);
            row.setPosition(-500, -300 + 80.0f * static_cast<float>(r));
            row.setRotation(static_cast<float>(r) * 5);
            rows.push_back(&row);
        }
        for (int i = 0; i < cards; ++i) {
            addCard(*rows[static_cast<std::size_t>(i % 8)], 8 * i);
        }
        for (Grid* row : rows) {
            row->reposition();
        }
    }
};

void BM_DrawListCollect(benchmark::State& state) {
    Table table(static_cast<int>(state.range(0)));
    std::vector<DrawItem> items;
    for (auto _ : state) {
        DrawList::collect(table.scene, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["widgets"] = static_cast<double>(items.size());
}
BENCHMARK(BM_DrawListCollect)->Arg(20)->Arg(100);

void BM_TapRouting(benchmark::State& state) {
    Table table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.scene.buttonAt({-400, -250}));
    }
}
BENCHMARK(BM_TapRouting)->Arg(20)->Arg(100);

// A tap right after a card moved: the scene lists its buttons again first.
void BM_TapRoutingAfterAMove(benchmark::State& state) {
    Table table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        table.nudge();
        benchmark::DoNotOptimize(table.scene.buttonAt({-400, -250}));
    }
}
BENCHMARK(BM_TapRoutingAfterAMove)->Arg(20)->Arg(100);

// What the simulator's random human does before each action: every shown button, and where a
// tap reaches it, after a change of the table.
void BM_SimTapPoints(benchmark::State& state) {
    Table table(static_cast<int>(state.range(0)));
    std::size_t reached = 0;
    for (auto _ : state) {
        table.nudge();
        reached = 0;
        for (const Button* button : chan::SimTaps::shownButtons(table.scene.root())) {
            reached += chan::SimTaps::tapPoint(table.scene, *button) ? 1 : 0;
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["reached"] = static_cast<double>(reached);
}
BENCHMARK(BM_SimTapPoints)->Arg(20)->Arg(100);

void BM_MoveCardBetweenRows(benchmark::State& state) {
    Table table(100);
    std::size_t from = 0;
    for (auto _ : state) {
        Grid& source = *table.rows[from];
        Grid& target = *table.rows[(from + 1) % table.rows.size()];
        target.add(*source.childAt(0));
        source.reposition();
        from = (from + 1) % table.rows.size();
    }
}
BENCHMARK(BM_MoveCardBetweenRows);

} // namespace
