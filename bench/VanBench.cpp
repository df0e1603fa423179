// Whole rounds on the round's model alone: no table, no scene, no views, no timing. Four
// computer strategies play through the model's move operations, in the order the table asks
// them: the seat to act takes the card on offer or draws; every draw is tested for a win by each
// seat in turn from the drawer, then offered for a claim in seat order; a claimer owes a return
// discard, which goes back to the row the claimed card came from and is offered on (as the next
// discard after a claimed discard, as the current seat's drawn card after a claimed drawn
// card); the round is drawn when one card is left in the stock. The figure is the model's, the
// rules' and the strategy's cost per round, the floor under every run of the real table.

#include "bench/BenchSupport.h"
#include "rules/KiemTra.h"
#include "rules/KiemTraDanh.h"
#include "rules/KiemTraU.h"
#include "rules/Loi.h"
#include "strategy/ChienLuocMay.h"
#include "strategy/TinhHinh.h"
#include "van/Van.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using chan::Card;
using chan::CuaCho;
using chan::DsBai;
using chan::KiemTra;
using chan::Van;

class VanMay {
public:
    // How a round ended.
    enum class KetQua { U, Hoa, QuaDai };

    // In a build that checks, the model checks itself after every turn: a driver that broke
    // the round's invariants would measure something else.
    VanMay() : rng_(1), bo_(rng_, rng_, log_) {
        van_.datKiemTra(&bo_, {"0", "1", "2", "3"}, [](const std::vector<std::string>& loi) {
            for (const std::string& l : loi) {
                std::fprintf(stderr, "VanMay: %s\n", l.c_str());
            }
            std::abort();
        });
    }

    KetQua choi(int soVan) {
        van_.vanMoi();
        van_.iThuTu = 1;
        bo_.traoBai();
        const int cai = soVan % 4;
        for (int i = 0; i < 4; ++i) {
            cua(i).tay = bo_.lBai(i == cai ? 20 : 19);
            KiemTra::sapXepTinhU(cua(i).tay);
        }
        van_.dangDanh = cai;
        danh(cai);
        // A round has at most one turn per card of the stock, and a claim or two between.
        for (int luot = 0; luot < 200; ++luot) {
            if (ketQua_) {
                return *ketQua_;
            }
            luotMoi((van_.dangDanh + 1) % 4);
            van_.kiemTraSauNuoc();
        }
        return ketQua_.value_or(KetQua::QuaDai);
    }

private:
    CuaCho& cua(int i) { return van_.cho[static_cast<std::size_t>(i)]; }

    chan::TinhHinh tinhHinh(int i) {
        const CuaCho& c = cua(i);
        return {.cuaMinh = c.baiChoNgoi(),
                .ten = "",
                .ban = {.baiCuaTren = cua(Van::cuaTren(van_.dangDanh)).hien,
                        .diemNguoiChoi = 0,
                        .baiNguoiChoiDanh = cua(0).danhDuoi,
                        .mangCacBaiDaDanh = van_.mangCacBaiDaDanh,
                        .iThuTu = van_.iThuTu}};
    }

    void luotMoi(int i) {
        cua(van_.dangDanh).trangThai = CuaCho::CHUA_DEN_LUOT;
        van_.danhTruoc = std::exchange(van_.dangDanh, i);
        cua(i).trangThai = CuaCho::DEN_LUOT;
        if (Card* tren = van_.baiCuaTren; tren && thuAn(i, *tren, false)) {
            return;
        }
        if (bo_.soBaiConLai() <= 1) {
            ketQua_ = KetQua::Hoa;
            van_.chuyen(chan::GiaiDoan::XongVan);
            return;
        }
        Card* card = van_.boc(i, bo_);
        van_.dem(*card);
        van_.baiBoc = card;
        van_.baiCuaTren = nullptr;
        van_.hangChua = i;
        moiBoc(i, card);
    }

    // The current seat i faces a drawn card (or a return discard standing in for one).
    void moiBoc(int i, Card* card) {
        if (thuU(i, *card) || thuChiu(*card, i)) {
            return;
        }
        if (thuAn(i, *card, true)) {
            return;
        }
        van_.duoi(i);
        van_.baiCuaTren = std::exchange(van_.baiBoc, nullptr);
    }

    bool thuAn(int i, Card& moi, bool isBoc) {
        Card* tay = chienLuoc_.chonAn(tinhHinh(i), moi, isBoc);
        if (!tay || std::find(cua(i).tay.begin(), cua(i).tay.end(), tay) == cua(i).tay.end()) {
            return false;
        }
        van_.an(i, tay, &moi);
        van_.baiBoc = van_.baiCuaTren = nullptr;
        danh(i);
        return true;
    }

    // Every seat in turn from the drawer may win on the card.
    bool thuU(int i, Card& card) {
        for (int k = 0; k < 4; ++k) {
            const CuaCho& c = cua((i + k) % 4);
            const bool cungHang = std::any_of(c.tay.begin(), c.tay.end(),
                                              [&card](const Card* t) { return t->so == card.so; });
            if (cungHang && chan::KiemTraU::duMuoiNhom(c.tay, c.an, card) &&
                chan::KiemTraU::kiemTraU(c.tay, c.an, &card, false) >= 0) {
                thang((i + k) % 4);
                return true;
            }
        }
        return false;
    }

    // The first seat (in seat order) holding three copies claims the card.
    bool thuChiu(Card& card, int truTu) {
        for (int k = 0; k < 4; ++k) {
            if (k == truTu || KiemTra::sttChiu(card, cua(k).tay) < 0) {
                continue;
            }
            std::array<Card*, 3> ba{};
            std::size_t n = 0;
            for (Card* t : cua(k).tay) {
                if (n < 3 && t->cungGiaTri(card)) {
                    ba[n++] = t;
                }
            }
            const bool boc = van_.baiBoc == &card;
            van_.chiu(k, &card, ba);
            van_.baiBoc = van_.baiCuaTren = nullptr;
            cua(k).trangThai = CuaCho::CHIU;
            if (chan::KiemTraU::kiemTraU(cua(k).tay, cua(k).an, nullptr, false) >= 0) {
                thang(k);
                return true;
            }
            traCua(k, boc);
            return true;
        }
        return false;
    }

    void thang(int i) {
        ketQua_ = KetQua::U;
        van_.nguoiThang = i;
        van_.chuyen(chan::GiaiDoan::XongVan);
    }

    // The claimer k's return discard, back to the row the claimed card came from.
    void traCua(int k, bool boc) {
        Card* card = chonDanh(k);
        van_.danh(k, card);
        van_.hienThem(van_.hangChua, card);
        van_.xepTay(k);
        if (boc && k != van_.dangDanh) {
            van_.baiBoc = card; // stands in for the current seat's drawn card
            moiBoc(van_.dangDanh, card);
            return;
        }
        van_.baiCuaTren = card;
        thuChiu(*card, k);
    }

    // The strategy's discard, or (as a seat never holds up the round) its last legal card.
    Card* chonDanh(int i) {
        CuaCho& c = cua(i);
        Card* card = chienLuoc_.chonDanh(tinhHinh(i), bo_.xemNoc());
        if (card && std::find(c.tay.begin(), c.tay.end(), card) != c.tay.end()) {
            return card;
        }
        const DsBai& tren = cua(Van::cuaTren(i)).hien;
        for (auto it = c.tay.rbegin(); it != c.tay.rend(); ++it) {
            if (chan::KiemTraDanh::kiemTraDanh(**it, tren, c.baiChoNgoi()) ==
                chan::Loi::KHONG_LOI) {
                return *it;
            }
        }
        return c.tay.back();
    }

    void danh(int i) {
        Card* card = chonDanh(i);
        van_.danh(i, card);
        van_.hienThem(i, card);
        van_.dem(*card);
        van_.baiCuaTren = card;
        van_.hangChua = i;
        thuChiu(*card, i);
        van_.xepTay(i);
    }

    chan::bench::LogIm log_;
    platform::Rng rng_;
    chan::BoBai bo_;
    Van van_;
    chan::ChienLuocMay chienLuoc_;
    std::optional<KetQua> ketQua_;

public:
    void vanMoi() { ketQua_.reset(); }
};

void BM_VanCaVan(benchmark::State& state) {
    VanMay may;
    int soVan = 0;
    int u = 0;
    for (auto _ : state) {
        may.vanMoi();
        u += may.choi(soVan++) == VanMay::KetQua::U ? 1 : 0;
    }
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(soVan), benchmark::Counter::kIsRate);
    state.counters["won"] = static_cast<double>(u) / std::max(1, soVan);
}
BENCHMARK(BM_VanCaVan);

} // namespace
