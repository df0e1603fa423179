#include "bench/BenchSupport.h"
#include "cards/BoBai.h"
#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "rules/BaiChoNgoi.h"
#include "rules/KiemTra.h"
#include "strategy/ChienLuocMay.h"
#include "strategy/TinhAn.h"
#include "strategy/TinhDanh.h"
#include "strategy/TinhHinh.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using chan::BaiChoNgoi;
using chan::BoBai;
using chan::Card;
using chan::DsBai;
using chan::KiemTra;

// A computer seat at its turn with a full hand: 20 arranged cards, the discards of the seat
// before, the human's discards, the stock, the cards shown so far, and a card on offer.
struct LuotMay {
    DsBai tay, daAn, danh, duoi, cuaTren, nguoiChoiDanh, noc;
    chan::MangSoCayBai mang{};
    Card* moi = nullptr;
};

class CacLuot {
public:
    explicit CacLuot(int soLuot) {
        for (int v = 0; v < soLuot; ++v) {
            BoBai& boBai = cacBo_.moi(static_cast<std::uint64_t>(v) + 101);
            LuotMay luot;
            luot.tay = boBai.lBai(20);
            luot.danh = boBai.lBai(3);
            luot.duoi = boBai.lBai(2);
            luot.cuaTren = boBai.lBai(5);
            luot.nguoiChoiDanh = boBai.lBai(6);
            KiemTra::sapXepTinhU(luot.tay);
            for (const DsBai* ds : {&luot.danh, &luot.duoi, &luot.cuaTren, &luot.nguoiChoiDanh}) {
                for (const Card* c : *ds) {
                    ++luot.mang[static_cast<std::size_t>(c->chat)][static_cast<std::size_t>(c->so)];
                }
            }
            luot.noc = boBai.xemNoc();
            luot.noc.resize(23);
            luot.moi = luot.noc.front();
            cacLuot_.push_back(std::move(luot));
        }
    }

    const std::vector<LuotMay>& luot() const { return cacLuot_; }

private:
    chan::bench::CacBoBai cacBo_;
    std::vector<LuotMay> cacLuot_;
};

const std::vector<LuotMay>& cacLuot() {
    static const CacLuot luot(64);
    return luot.luot();
}

BaiChoNgoi ghe(const LuotMay& l) {
    return {l.tay, l.daAn, l.danh, l.duoi};
}

void BM_TinhAn20(benchmark::State& state) {
    const auto& ds = cacLuot();
    std::size_t i = 0;
    for (auto _ : state) {
        const LuotMay& l = ds[i++ % ds.size()];
        benchmark::DoNotOptimize(
            chan::TinhAn::An(*l.moi, l.tay, l.daAn, ghe(l), l.cuaTren, (i & 1) != 0));
    }
}
BENCHMARK(BM_TinhAn20);

// The ordinary discard (the human third), and Lý Trưởng against a leading human.
void BM_TinhDanh20(benchmark::State& state) {
    const bool lyTruong = state.range(0) != 0;
    const std::string_view ten = lyTruong ? "Lý Trưởng" : "Chánh Tổng";
    const int top = lyTruong ? 1 : 3;
    const auto& ds = cacLuot();
    std::size_t i = 0;
    for (auto _ : state) {
        const LuotMay& l = ds[i++ % ds.size()];
        benchmark::DoNotOptimize(
            chan::TinhDanh::chon(ghe(l), ten, l.mang, l.noc, 20, l.cuaTren, l.nguoiChoiDanh, top));
    }
}
BENCHMARK(BM_TinhDanh20)->Arg(0)->Arg(1);

// The same choices asked through the strategy interface, as a computer seat asks them.
void BM_ChienLuocMay20(benchmark::State& state) {
    const chan::ChienLuocMay chienLuocMay;
    const chan::ChienLuoc& chienLuoc = chienLuocMay;
    const auto& ds = cacLuot();
    std::size_t i = 0;
    for (auto _ : state) {
        const LuotMay& l = ds[i++ % ds.size()];
        const chan::TinhHinh t{.cuaMinh = ghe(l),
                               .ten = "Lý Trưởng",
                               .ban = {.baiCuaTren = l.cuaTren,
                                       .diemNguoiChoi = 20,
                                       .baiNguoiChoiDanh = l.nguoiChoiDanh,
                                       .mangCacBaiDaDanh = l.mang,
                                       .iThuTu = 1}};
        benchmark::DoNotOptimize(chienLuoc.chonAn(t, *l.moi, (i & 1) != 0));
        benchmark::DoNotOptimize(chienLuoc.chonDanh(t, l.noc));
    }
}
BENCHMARK(BM_ChienLuocMay20);

// A waiting hand (5 pairs, 4 near-pairs, 2 lone cards) while the human leads: the stock is
// scanned once per candidate.
void BM_TinhDanhDoiU20(benchmark::State& state) {
    std::vector<Card> ban;
    ban.reserve(20);
    const int cacBai[][2] = {{9, 2}, {9, 2}, {4, 1}, {4, 1}, {5, 1}, {5, 1}, {7, 2},
                             {7, 2}, {2, 1}, {2, 1}, {8, 0}, {8, 1}, {6, 2}, {6, 0},
                             {3, 2}, {3, 0}, {9, 1}, {9, 0}, {4, 0}, {5, 2}};
    DsBai tay;
    for (const auto& b : cacBai) {
        tay.push_back(&ban.emplace_back(b[0], b[1]));
    }
    KiemTra::sapXepTinhU(tay);
    const LuotMay& l = cacLuot().front();
    const DsBai trong;
    const BaiChoNgoi g{tay, trong, trong, trong};
    if (KiemTra::soChan(tay) != 5 || KiemTra::soCa(tay) != 4) {
        state.SkipWithError("the waiting hand is not 5 pairs and 4 near-pairs");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            chan::TinhDanh::chon(g, "Chánh Tổng", l.mang, l.noc, 0, trong, trong, 1));
    }
}
BENCHMARK(BM_TinhDanhDoiU20);

} // namespace
