#pragma once

// A table for the human seat's tests: the human seat, three plain computer seats (they never
// take and discard their last legal card), a scene for tap routing, test doubles for every
// service, and fixed deals. Time is virtual: the tests move the scheduler, frames included.

#include "cards/Card.h"
#include "cards/Giatri.h"
#include "human/NguoiChoi.h"
#include "platform/Button.h"
#include "table/ChoNgoi.h"
#include "table/KichBanChia.h"
#include "table/PhongChoi.h"
#include "tests/support/BaiMau.h"
#include "tests/support/DichVuThu.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace chan::test {

// Seat indices.
constexpr int BAN = 0;
constexpr int MAY1 = 1;
constexpr int MAY2 = 2;
constexpr int MAY3 = 3;

// "Lý Trưởng" as the dealer: nine pairs of 7, 8 and 9 and the Chi chi card, and `le`, a low
// lone card. Its first discard is the last card of its arranged hand: `le`.
inline std::string may3CaiDanh(std::string_view le) {
    return "V9 V9 N9 N9 S9 S9 V8 V8 N8 N8 S8 S8 V7 V7 N7 N7 S7 S7 C " + std::string(le);
}

// A fixed deal: the dealer, the cards some hands must hold and the first cards of the stock.
// Whatever is not given is filled from the rest of the deck, spread over the seats so that no
// seat receives more than two copies of a card it was not given: no seat can claim what the
// test did not arrange. The whole stock is fixed too, so every draw is known.
inline KichBanChia kichBan(int cai, const std::array<std::string, 4>& tay,
                           std::string_view noc = {}) {
    KichBanChia kb;
    kb.cai = cai;
    std::map<int, int> conLai;
    std::vector<Card> loai;
    for (int so = Giatri::NHI; so <= Giatri::CUU; ++so) {
        for (int chat = Giatri::VANJ; chat <= Giatri::SACH; ++chat) {
            loai.emplace_back(so, chat);
        }
    }
    loai.push_back(docQuan("C"));
    for (const Card& c : loai) {
        conLai[c.so * 10 + c.chat] = 4;
    }
    auto doc = [&](std::string_view chu) {
        std::vector<Card> ds = docCacBai(chu);
        for (const Card& c : ds) {
            if (--conLai[c.so * 10 + c.chat] < 0) {
                throw std::invalid_argument("more than four copies of " + vietQuan(c));
            }
        }
        return ds;
    };
    for (std::size_t i = 0; i < 4; ++i) {
        kb.tay[i] = doc(tay[i]);
    }
    kb.noc = doc(noc);

    // The rest of the deck in a spread order, so that no hand is filled with one rank.
    std::vector<Card> phan;
    const std::size_t n = loai.size();
    for (std::size_t vong = 0; vong < 4; ++vong) {
        for (std::size_t i = 0; i < n; ++i) {
            const Card& c = loai[(i * 7 + vong * 11) % n];
            int& con = conLai[c.so * 10 + c.chat];
            if (con > 0) {
                --con;
                phan.push_back(c);
            }
        }
    }
    std::size_t luot = 0;
    for (const Card& c : phan) {
        bool daChia = false;
        for (std::size_t t = 0; t < 4 && !daChia; ++t) {
            const std::size_t cho = (luot + t) % 4;
            auto& ds = kb.tay[cho];
            const std::size_t can = static_cast<int>(cho) == cai ? 20 : 19;
            const auto soBan =
                std::count_if(ds.begin(), ds.end(), [&](const Card& d) { return d.cungGiaTri(c); });
            if (ds.size() < can && soBan < 2) {
                ds.push_back(c);
                luot = cho + 1;
                daChia = true;
            }
        }
        if (!daChia) {
            kb.noc.push_back(c);
        }
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (kb.tay[i].size() != (static_cast<int>(i) == cai ? 20u : 19u)) {
            throw std::invalid_argument("the deal cannot fill seat " + std::to_string(i));
        }
    }
    return kb;
}

// The cards of a list as text, sorted: for comparing hands whatever their order.
inline std::string vietSapXep(const DsBai& ds) {
    std::vector<std::string> chu;
    for (const Card* c : ds) {
        chu.push_back(vietQuan(*c));
    }
    std::sort(chu.begin(), chu.end());
    std::string ketQua;
    for (const auto& t : chu) {
        ketQua += (ketQua.empty() ? "" : " ") + t;
    }
    return ketQua;
}

class NguoiChoiTest : public ::testing::Test, protected DichVuThu {
protected:
    // Frames run at least this often while time moves, as a window host would run them.
    static constexpr double KHUNG = 0.05;

    NguoiChoiTest() : DichVuThu(20240601, 42) {}

    void SetUp() override {
        ban = std::make_unique<PhongChoi>(
            dichVu(), scene.root(),
            [](PhongChoi& p, platform::Node& cho, int viTri) -> std::unique_ptr<ChoNgoi> {
                if (viTri == BAN) {
                    return std::make_unique<NguoiChoi>(p, cho);
                }
                return std::make_unique<ChoNgoi>(p, cho);
            });
    }

    void TearDown() override { ban.reset(); }

    NguoiChoi& nguoi() const { return static_cast<NguoiChoi&>(ban->nguoiChoi()); }

    void tuyChon(std::string_view key, int value) { store.setInt(key, value); }
    void choiNhanh() { tuyChon(HangSo::KEY_NGHI_NHANH, 1); }
    void nangCao() { tuyChon(HangSo::KEY_NANG_CAO, 1); }

    // Deals the fixed deal and runs the frame that hands the first turn to the dealer.
    void chia(const KichBanChia& kb) {
        ban->datKichBanChia(kb);
        ban->moBan();
        scheduler.frame();
    }

    // Moves virtual time by `giay` seconds with frames between events.
    void chay(double giay) {
        const double den = scheduler.now() + giay;
        while (scheduler.now() < den - 1e-9) {
            scheduler.advanceToNext(std::min(KHUNG, den - scheduler.now()));
            scheduler.frame();
            scene.collectGarbage();
        }
    }

    // Runs until the human holds the turn with his buttons up (at most `toiDa` seconds); the
    // time of the hand-over is kept in t0.
    void denLuotNguoi(double toiDa = 30.0) {
        const double den = scheduler.now() + toiDa;
        while (!(ban->nguoiDangDanh() == &nguoi() && (hien(ban->btBoc) || hien(ban->btDanh)))) {
            ASSERT_LT(scheduler.now(), den) << "the human's turn never came\n" << ban->inBan();
            scheduler.advanceToNext(KHUNG);
            scheduler.frame();
            scene.collectGarbage();
        }
        t0 = scheduler.now();
    }

    static bool hien(const platform::Ref<platform::Button>& nut) {
        return nut && nut->isShownInTree();
    }

    // The buttons shown, by their labels' order on the table: "Bốc Ăn Đánh Dưới Chíu Ù Hủy".
    std::string nutHien() const {
        const std::array<std::pair<const char*, const platform::Ref<platform::Button>*>, 7> nut = {
            {{"boc", &ban->btBoc},
             {"an", &ban->btAn},
             {"danh", &ban->btDanh},
             {"duoi", &ban->btDuoi},
             {"chiu", &ban->btChiu},
             {"u", &ban->btU},
             {"huy", &ban->btHuy}}};
        std::string ketQua;
        for (const auto& [ten, ref] : nut) {
            if (hien(*ref)) {
                ketQua += (ketQua.empty() ? "" : " ") + std::string(ten);
            }
        }
        return ketQua;
    }

    // Presses a button as the player does: a tap on it, routed by the scene.
    void bam(const platform::Ref<platform::Button>& nut) {
        ASSERT_TRUE(hien(nut)) << "pressing a hidden button " << (nut ? nut->name() : "");
        const platform::Vec2 p = nut->worldPosition();
        ASSERT_EQ(scene.buttonAt(p), nut.get()) << "something covers " << nut->name();
        scene.tap(p);
    }

    // Taps the first card of the fan showing `quan`.
    void chonBai(std::string_view quan) {
        const Card c = docQuan(quan);
        for (Bai* bai : nguoi().dsBaiTay->ListBai()) {
            if (bai->card() && bai->card()->cungGiaTri(c)) {
                ASSERT_TRUE(bai->sNen() && bai->sNen()->isEnabled()) << quan << " not tappable";
                bai->sNen()->click();
                ASSERT_EQ(nguoi().baiDuocChonView(), bai);
                return;
            }
        }
        FAIL() << quan << " is not in the fan: " << quat();
    }

    // The fan's cards, sorted.
    std::string quat() const {
        DsBai ds;
        for (Bai* bai : nguoi().dsBaiTay->ListBai()) {
            ds.push_back(bai->card());
        }
        return vietSapXep(ds);
    }
    std::string tay() const { return vietSapXep(nguoi().lBaiTrenTay); }

    // The card on offer (drawn card first), as text; empty when none.
    std::string moi() const {
        const auto& bai = ban->baiBoc() ? ban->baiBoc() : ban->baiCuaTren();
        return bai && bai->card() ? vietQuan(*bai->card()) : std::string();
    }

    std::string toast() const {
        return ban->thongBao->isShown() ? ban->thongBao->text() : std::string();
    }

    // The fan shows exactly the hand, and the table holds all its invariants.
    void kiemTraBan() const {
        EXPECT_EQ(quat(), tay());
        const auto loi = ban->kiemTraBatBien();
        EXPECT_TRUE(loi.empty()) << ::testing::PrintToString(loi) << "\n" << ban->inBan();
    }

    std::unique_ptr<PhongChoi> ban;
    double t0 = 0.0;
};

} // namespace chan::test
