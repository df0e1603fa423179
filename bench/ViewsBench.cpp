#include "cards/Card.h"
#include "platform/MemoryLog.h"
#include "platform/Scene.h"
#include "views/Bai.h"
#include "views/DanhSachQuat.h"
#include "views/MauBai.h"

#include <benchmark/benchmark.h>
#include <deque>
#include <vector>

namespace {

// The dealer's hand: 20 cards with pairs, near-pairs, four identical and loose cards.
std::deque<chan::Card> tayCai() {
    const int so[] = {2, 9, 5, 5, 7, 5, 3, 3, 3, 8, 8, 10, 4, 4, 4, 4, 6, 6, 2, 9};
    const int chat[] = {0, 2, 1, 1, 0, 0, 2, 2, 2, 0, 1, 1, 0, 0, 0, 0, 2, 0, 2, 0};
    std::deque<chan::Card> cards;
    for (int i = 0; i < 20; ++i) {
        cards.emplace_back(so[i], chat[i]);
    }
    return cards;
}

struct Quat {
    platform::MemoryLog log;
    platform::Scene scene;
    std::deque<chan::Card> cards = tayCai();
    chan::DanhSachQuat& quat = scene.root().addChild<chan::DanhSachQuat>(log, "quat");

    void chia() {
        for (chan::Card& card : cards) {
            chan::Bai& bai = chan::MauBai::tao(quat);
            bai.capNhatBai(card, quat);
            bai.enabledButton(true);
            bai.scaleBai(chan::Bai::SCALE_NGUOI_CHOI);
            quat.themBai(bai, true);
        }
    }
};

// Spreading the human's fan after each move: grouping, depths and angles of 20 views.
void BM_XoeQuat20(benchmark::State& state) {
    Quat q;
    q.chia();
    for (auto _ : state) {
        q.quat.xoeQuat();
        benchmark::DoNotOptimize(q.quat.getBaiAt(0));
    }
}
BENCHMARK(BM_XoeQuat20);

// The fan's deal at a new round: 20 views from the template, added and spread, then the fan
// emptied and the destroyed views freed.
void BM_ChiaVaXoaQuat20(benchmark::State& state) {
    Quat q;
    for (auto _ : state) {
        q.chia();
        q.quat.xoeQuat();
        q.quat.xoaHetBai();
        q.scene.collectGarbage();
    }
}
BENCHMARK(BM_ChiaVaXoaQuat20);

// One card view from the template under a row of the scene, then destroyed and freed: the cost a
// card view adds to a round each time one is made.
void BM_TaoVaXoaBai(benchmark::State& state) {
    platform::Scene scene;
    platform::Node& hang = scene.root().addChild<platform::Node>("hang");
    for (auto _ : state) {
        chan::Bai& bai = chan::MauBai::tao(hang);
        benchmark::DoNotOptimize(&bai);
        bai.destroy();
        scene.collectGarbage();
    }
}
BENCHMARK(BM_TaoVaXoaBai);

// A round's end: the 100 views of the table destroyed at once and freed together, then made
// again. Freeing many nodes at once is what a small per-size cache of the allocator handles
// worst.
void BM_TaoVaXoa100Bai(benchmark::State& state) {
    platform::Scene scene;
    platform::Node& hang = scene.root().addChild<platform::Node>("hang");
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            benchmark::DoNotOptimize(&chan::MauBai::tao(hang));
        }
        hang.destroyChildren();
        scene.collectGarbage();
    }
}
BENCHMARK(BM_TaoVaXoa100Bai);

// Finding which of the spread cards a tap hits.
void BM_ChamQuat20(benchmark::State& state) {
    Quat q;
    q.chia();
    q.quat.xoeQuat();
    const platform::Vec2 diem = q.quat.ListBai().back()->sNen()->toWorld({});
    for (auto _ : state) {
        benchmark::DoNotOptimize(q.scene.buttonAt(diem));
    }
}
BENCHMARK(BM_ChamQuat20);

} // namespace
