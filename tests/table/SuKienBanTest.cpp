// What the table reports of a round as it plays it: the model's events, in the order of the
// moves, agreeing with the lists the moves leave.

#include "BanThu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace chan::thu {
namespace {

using L = SuKienVan::Loai;

struct GhiSuKien {
    explicit GhiSuKien(PhongChoi& p) {
        p.van.nghe([this](const SuKienVan& e) { ds.push_back(e); });
    }
    std::vector<SuKienVan> ds;

    std::vector<SuKienVan> cua(L loai, int cho) const {
        std::vector<SuKienVan> ra;
        for (const SuKienVan& e : ds) {
            if (e.loai == loai && e.cho == cho) {
                ra.push_back(e);
            }
        }
        return ra;
    }
};

TEST(SuKienBan, ADrawnRoundReportsTheDealEveryMoveAndTheDraw) {
    BanThu t(TuyChonBan{.nghiNhanh = true, .cachAn = KHONG_AN});
    GhiSuKien ghi(t.p());
    t.moBan(keBai(1, {}));
    PhongChoi& p = t.p();
    ASSERT_TRUE(t.chayDenKhi([&] { return p.daXongVan(); }, 1000.0));

    ASSERT_GE(ghi.ds.size(), 4U);
    // The dealer's hand first, then the others in seat order.
    const std::array<int, 4> chia = {1, 0, 2, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ghi.ds[i].loai, L::Chia);
        EXPECT_EQ(ghi.ds[i].cho, chia[i]);
        EXPECT_EQ(ghi.ds[i].bai.size(), chia[i] == 1 ? 20U : 19U);
    }
    EXPECT_EQ(ghi.ds.back().loai, L::Hoa);
    std::size_t soBoc = 0;
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& cho = p.choNgoi(i);
        DsBai danh, duoi;
        for (const SuKienVan& e : ghi.cua(L::Danh, i)) {
            danh.push_back(e.bai.at(0));
        }
        for (const SuKienVan& e : ghi.cua(L::Duoi, i)) {
            duoi.push_back(e.bai.at(0));
        }
        EXPECT_EQ(danh, cho.lBaiDanh) << cho.Ten << "'s discards, in order";
        EXPECT_EQ(duoi, cho.lBaiDuoi) << cho.Ten << "'s passed cards, in order";
        soBoc += ghi.cua(L::Boc, i).size();
    }
    // Every card drawn from the stock but the last, which is never drawn.
    EXPECT_EQ(soBoc, static_cast<std::size_t>(100 - 20 - 3 * 19 - 1));
}

TEST(SuKienBan, AComputerWinReportsTheWinningCardsThenWhatWasPaid) {
    // Lý Trưởng wins on the 9s the human draws (6 points, see TraDiemTest).
    constexpr std::string_view THANG_9S =
        "2v 2v 3v 3v 4v 4v 5v 5v 6v 6v 7v 7n 8v 8n 3n 3s 4n 4s 9s";
    BanThu t(TuyChonBan{.cachAn = KHONG_AN});
    GhiSuKien ghi(t.p());
    t.moBan(keBai(3, {"", "", "", THANG_9S}, "9s"));
    PhongChoi& p = t.p();
    t.chay(PhongChoi::DOI_DANH);
    t.bam(p.btBoc);
    t.chay(PhongChoi::DOI_U_BAI + EPS);
    ASSERT_TRUE(p.daXongVan());

    ASSERT_GE(ghi.ds.size(), 3U);
    const SuKienVan& boc = ghi.ds[ghi.ds.size() - 3];
    const SuKienVan& u = ghi.ds[ghi.ds.size() - 2];
    const SuKienVan& tra = ghi.ds.back();
    EXPECT_EQ(boc.loai, L::Boc);
    EXPECT_EQ(boc.cho, 0);
    EXPECT_EQ(u.loai, L::U);
    EXPECT_EQ(u.cho, 3);
    EXPECT_THAT(u.bai, ::testing::Contains(boc.bai.at(0))) << "won on the drawn card";
    EXPECT_EQ(tra.loai, L::TraDiem);
    EXPECT_EQ(tra.cho, 3);
    EXPECT_EQ(tra.diem, 6);
}

} // namespace
} // namespace chan::thu
