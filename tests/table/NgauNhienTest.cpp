// Random play: many seeded rounds under every combination of the 4-11 rule and the advanced
// rules, the human played by a random player that presses the shown buttons at random moments
// (and by quick play's automatic moves when it dawdles). Every round must end in a win or a
// draw, nothing may stall, and the table's invariants must hold after every step.

#include "BanThu.h"
#include "rules/KiemTra.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace chan::thu {
namespace {

// Plays what a player could play: a random kind of the moves open to him, with a random hand
// card for a discard and a legal one for a take (now and then any card: refused, or under the
// advanced rules carried out and recorded).
class NguoiNgauNhien {
public:
    NguoiNgauNhien(BanThu& t, std::uint64_t hatGiong) : t_(t), rng_(hatGiong) {}

    // Maybe acts now; whether it played something.
    bool choi() {
        PhongChoi& p = t_.p();
        std::vector<NuocDi::Loai> mo;
        for (int k = 0; k < NuocDi::SO_LOAI; ++k) {
            if (p.van.mo(static_cast<NuocDi::Loai>(k))) {
                mo.push_back(static_cast<NuocDi::Loai>(k));
            }
        }
        if (mo.empty() || rng_.range(0, 3) == 0) {
            return false;
        }
        const NuocDi::Loai loai =
            mo[static_cast<std::size_t>(rng_.range(0, static_cast<int>(mo.size())))];
        DsBai hopLe;
        DsBai tatCa;
        for (const NuocDi& nuoc : p.van.cacNuoc()) {
            if (nuoc.loai == loai) {
                tatCa.push_back(nuoc.bai);
                if (nuoc.hopLe) {
                    hopLe.push_back(nuoc.bai);
                }
            }
        }
        Card* bai = nullptr;
        if (loai == NuocDi::Loai::An) {
            bai = rng_.range(0, 4) == 0 ? chon(tatCa) : (hopLe.empty() ? nullptr : hopLe.front());
            if (!bai) {
                return false;
            }
        } else if (loai == NuocDi::Loai::Danh) {
            bai = chon(tatCa);
            if (!bai) {
                return false;
            }
        }
        t_.choi(loai, bai);
        return true;
    }

    // A virtual delay before the next look at the buttons: often at once, sometimes during a
    // table wait, sometimes after the automatic move.
    double cho() {
        static constexpr double DELAY[] = {0.0, 0.05, 0.5, 1.5, 2.5, 6.0, 12.0};
        return DELAY[rng_.range(0, 7)];
    }

private:
    Card* chon(const DsBai& ds) {
        return ds.empty()
                   ? nullptr
                   : ds[static_cast<std::size_t>(rng_.range(0, static_cast<int>(ds.size())))];
    }

    BanThu& t_;
    platform::Rng rng_;
};

struct KetQua {
    int thang = 0;
    int hoa = 0;
    int nguoiThang = 0;
    int chiu = 0;
};

// Plays one round to its end; fails the test on a stall.
void choiMotVan(BanThu& t, NguoiNgauNhien& nguoi, KetQua& kq, bool vanDau) {
    PhongChoi& p = t.p();
    const std::size_t thangTruoc = t.panel.lanHien.size();
    if (vanDau) {
        p.moBan();
    } else {
        p.batDauChoi();
    }
    std::optional<double> henNguoi;
    const double batDau = t.scheduler.now();
    int buoc = 0;
    while (!p.daXongVan()) {
        t.chay(0.0);
        if (p.daXongVan() || !t.viPham.empty()) {
            break;
        }
        if (!henNguoi) {
            henNguoi = t.scheduler.now() + nguoi.cho();
        }
        const double tiep = t.tiepTheo();
        if (*henNguoi < tiep) {
            // Strictly before the next event: the advance itself runs nothing.
            t.scheduler.advance(*henNguoi - t.scheduler.now());
            henNguoi.reset();
            if (nguoi.choi()) {
                continue;
            }
            if (t.tiepTheo() == std::numeric_limits<double>::infinity()) {
                // Nothing scheduled and the player did nothing: with quick play on some move
                // must always be pending, so this is a stall.
                ADD_FAILURE() << "the round stopped making progress\n" << p.inBan();
                return;
            }
            continue;
        }
        t.buoc();
        if (++buoc > 5000 || t.scheduler.now() - batDau > 3000.0) {
            ADD_FAILURE() << "the round did not end\n" << p.inBan();
            return;
        }
    }
    if (t.panel.lanHien.size() > thangTruoc) {
        ++kq.thang;
        if (t.panel.lanHien.back().choNgoi == &p.nguoiChoi()) {
            ++kq.nguoiThang;
        }
        // The win sequence shows the panel once per round.
        EXPECT_EQ(t.panel.lanHien.size(), thangTruoc + 1);
    } else {
        ++kq.hoa;
    }
    for (int i = 0; i < 4; ++i) {
        kq.chiu += p.choNgoi(i).thongKe.iSoChiu;
    }
    // Let the end sequences finish before the next deal.
    t.chay(2.0);
}

class NgauNhien : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(NgauNhien, SeededRoundsEndInAWinOrADrawWithInvariantsHolding) {
    const auto [u411, nangCao] = GetParam();
    constexpr int SO_BAN = 6;
    constexpr int SO_VAN = 25;
    KetQua kq;
    for (int b = 0; b < SO_BAN && !HasFailure(); ++b) {
        TuyChonBan tc;
        tc.nghiNhanh = true;
        tc.u411 = u411;
        tc.nangCao = nangCao;
        tc.hatGiong = static_cast<std::uint64_t>(1000 * b + (u411 ? 7 : 0) + (nangCao ? 3 : 0) + 1);
        tc.cachAn = b % 2 == 0 ? GheMayThu::CachAn::AnChanCa : GheMayThu::CachAn::AnChan;
        BanThu t(tc);
        NguoiNgauNhien nguoi(t, tc.hatGiong * 31 + 5);
        for (int v = 0; v < SO_VAN && !HasFailure(); ++v) {
            SCOPED_TRACE("table " + std::to_string(b) + " round " + std::to_string(v));
            choiMotVan(t, nguoi, kq, v == 0);
        }
    }
    EXPECT_EQ(kq.thang + kq.hoa, SO_BAN * SO_VAN);
    // The deals are varied enough that every kind of ending and claim turns up.
    EXPECT_GT(kq.thang, 0);
    EXPECT_GT(kq.hoa, 0);
    EXPECT_GT(kq.chiu, 0);
    RecordProperty("wins", kq.thang);
    RecordProperty("draws", kq.hoa);
}

INSTANTIATE_TEST_SUITE_P(LuatChoi, NgauNhien,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "U411" : "NoU411") +
                                    (std::get<1>(info.param) ? "NangCao" : "CoBan");
                         });

} // namespace
} // namespace chan::thu
