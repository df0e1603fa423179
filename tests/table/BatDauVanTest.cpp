// Opening the table, starting a round, choosing the dealer, dealing and the turn order.

#include "BanThu.h"
#include "platform/ScriptedRandom.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::thu {
namespace {

// The dealer is seat (drawer + card number - 1) mod 4, so the drawer counts as one: from seat 3 a
// 3 gives 5 mod 4 = seat 1. A 10 breaks the formula and leaves the drawer as dealer, as {0, 10, 0}
// and {3, 10, 3} show.
TEST(BatDauVan, DealerIsCountedFromTheSeatThatDrawsTheDealerCard) {
    struct Ca {
        int nguoiBocCai;
        int soLat;
        int cai;
    };
    const Ca cac[] = {
        {0, 2, 1}, {0, 3, 2},  {0, 4, 3}, {0, 5, 0},  {0, 6, 1}, {0, 7, 2}, {0, 8, 3},
        {0, 9, 0}, {0, 10, 0}, {3, 3, 1}, {3, 10, 3}, {2, 4, 1}, {1, 2, 2},
    };
    for (const Ca& ca : cac) {
        EXPECT_EQ(PhongChoi::viTriCai(ca.nguoiBocCai, ca.soLat), ca.cai)
            << "from seat " << ca.nguoiBocCai << " with a " << ca.soLat;
    }
}

// The dealer card is drawn with the general source from the top 19 of the fresh shuffle: the
// deal must give its seat 20 cards, that very record among them.
TEST(BatDauVan, DealGivesTheDealerTheTurnedUpCardAndTwentyCards) {
    // Both ends and an inner value of the index range 0 to 18, each counted from seat 0 and from
    // seat 3, where the count wraps past the last seat.
    for (int r : {0, 7, 18}) {
        for (int tu : {0, 3}) {
            platform::Scheduler scheduler;
            platform::MemoryStore store;
            // The dealer draw is scripted to r while the shuffle has its own seeded generator, so
            // the turned-up index is known whatever order the pack takes.
            platform::ScriptedRandom chung{r};
            platform::Rng boBai(static_cast<std::uint64_t>(r * 31 + tu));
            platform::MemoryLog log;
            platform::RecordingSound sound;
            platform::RecordingVibration vibration;
            platform::Scene scene;
            // The services are declared before the table, so they are destroyed after it.
            PhongChoi ban(DichVuBan{scheduler, store, chung, boBai, log, sound, vibration},
                          scene.root(), [](PhongChoi& p, platform::Node& cho, int viTri) {
                              std::unique_ptr<ChoNgoi> s;
                              if (viTri == 0) {
                                  s = std::make_unique<ChoNguoiChoi>(p, cho);
                              } else {
                                  s = std::make_unique<GheMayThu>(p, cho);
                              }
                              return s;
                          });
            // Must be set before batDauChoi(), which counts the dealer from this seat.
            ban.van.nguoiBocCai = tu;
            ban.batDauChoi();
            ASSERT_EQ(chung.calls().size(), 1U) << "the dealer card is one draw";
            EXPECT_EQ(chung.calls()[0], std::make_pair(0, 19));
            // The list is read after the deal, so index r finds the turned-up card only as long as
            // dealing leaves the shuffled order in place.
            Card* lat = ban.bobai().danhSachBai()[static_cast<std::size_t>(r)];
            const int cai = PhongChoi::viTriCai(tu, lat->so);
            ASSERT_NE(ban.cai(), nullptr);
            EXPECT_EQ(ban.viTri(*ban.cai()), cai);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(ban.choNgoi(i).lBaiTrenTay.size(), i == cai ? 20U : 19U);
            }
            const DsBai& tayCai = ban.cai()->lBaiTrenTay;
            // Compared by pointer, since the pack holds several cards of equal value and an equal
            // one would prove nothing.
            EXPECT_NE(std::find(tayCai.begin(), tayCai.end(), lat), tayCai.end());
            // 20 + 3 * 19 = 77 cards are dealt, which leaves 23 of 100.
            EXPECT_EQ(ban.bobai().soBaiConLai(), 23);
            EXPECT_EQ(ban.lblSoCay->text(), "23");
            EXPECT_TRUE(ban.kiemTraBatBien().empty()) << ban.inBan();
        }
    }
}

TEST(BatDauVan, OpeningNamesTheSeatsAndLoadsTheirScores) {
    TuyChonBan tc;
    BanThu t(tc);
    // A second table on the same store reads back what the first one stored.
    t.p().may2().Diem(-12);
    // Setting a score writes it to the store at once; the default of 0 differs from -12, so a
    // missing key would fail here.
    EXPECT_EQ(t.store.getInt(HangSo::KEY_DIEM_MAY2, 0), -12);
    t.p().nguoiChoi().Diem(7);
    EXPECT_EQ(t.store.getInt(HangSo::KEY_DIEM_NGUOI_CHOI, 0), 7);

    DichVuBan dv{t.scheduler, t.store, t.random, t.randomBoBai, t.log, t.sound, t.vibration};
    platform::Scene scene;
    // Every seat is a computer seat here, even seat 0: names and stored scores follow the
    // position, not the seat's class.
    PhongChoi ban2(dv, scene.root(), [](PhongChoi& p, platform::Node& cho, int) {
        return std::make_unique<GheMayThu>(p, cho);
    });
    EXPECT_EQ(ban2.nguoiChoi().Ten, "Bạn");
    EXPECT_EQ(ban2.may1().Ten, "Chánh Tổng");
    EXPECT_EQ(ban2.may2().Ten, "Tri Huyện");
    EXPECT_EQ(ban2.may3().Ten, "Lý Trưởng");
    EXPECT_EQ(ban2.may2().Diem(), -12);
    EXPECT_EQ(ban2.nguoiChoi().Diem(), 7);
    EXPECT_EQ(ban2.may3().ten->text(), "Lý Trưởng");

    // A seat with none of the four names stores nothing.
    const int truoc = t.store.writeCount();
    // The name decides which key a score is stored under, so clearing it leaves the setter nowhere
    // to write.
    ban2.may1().Ten.clear();
    ban2.may1().Diem(40);
    EXPECT_EQ(t.store.writeCount(), truoc);
}

// The rank is 1 plus the number of other seats whose score is at least the human's: with -5
// against -4, -6 and -5, two seats count and he is third.
TEST(BatDauVan, HumanRankCountsTiesAgainstTheHuman) {
    struct Ca {
        std::array<int, 4> diem;
        int thuTu;
    };
    const Ca cac[] = {
        {{0, 0, 0, 0}, 4}, {{10, 5, 10, 3}, 2}, {{10, 1, 2, 3}, 1}, {{-5, -4, -6, -5}, 3}};
    for (const Ca& ca : cac) {
        BanThu t;
        for (int i = 0; i < 4; ++i) {
            t.p().choNgoi(i).Diem(ca.diem[static_cast<std::size_t>(i)]);
        }
        t.p().updateThutu();
        EXPECT_EQ(t.p().ThuTuNguoiCHoi(), ca.thuTu);
    }
}

// Turns run in rising seat order, so the upper seat is the index minus one, wrapping from seat 0
// to seat 3.
TEST(BatDauVan, UpperSeatIsTheOneBefore) {
    BanThu t;
    PhongChoi& p = t.p();
    EXPECT_EQ(&p.nguoiCuaTren(p.nguoiChoi()), &p.may3());
    EXPECT_EQ(&p.nguoiCuaTren(p.may1()), &p.nguoiChoi());
    EXPECT_EQ(&p.nguoiCuaTren(p.may2()), &p.may1());
    EXPECT_EQ(&p.nguoiCuaTren(p.may3()), &p.may2());
}

// Offsets depend on width / height: 2400 x 1080 is about 2.22 and 1920 x 1080 about 1.78, which
// fall in different steps. A ratio of exactly 1.6 gets no offsets, and neither does an empty
// screen.
TEST(BatDauVan, WideScreenOffsets) {
    const auto rat = PhongChoi::lechManHinhRong(2400, 1080);
    ASSERT_TRUE(rat);
    EXPECT_EQ(*rat, (std::array<float, 3>{215.0f, 140.0f, -100.0f}));
    const auto rong = PhongChoi::lechManHinhRong(1920, 1080);
    ASSERT_TRUE(rong);
    EXPECT_EQ(*rong, (std::array<float, 3>{190.0f, 100.0f, -60.0f}));
    EXPECT_FALSE(PhongChoi::lechManHinhRong(1280, 800)); // exactly 1.6
    EXPECT_FALSE(PhongChoi::lechManHinhRong(0, 0));
}

TEST(BatDauVan, FirstHandOverGoesToTheDealerEvenTheHumanThenRoundTheTable) {
    for (int cai : {0, 2}) {
        BanThu t;
        t.moBan(keBai(cai, {}));
        ASSERT_NE(t.p().nguoiDangDanh(), nullptr);
        EXPECT_EQ(t.p().viTri(*t.p().nguoiDangDanh()), cai);
        EXPECT_EQ(t.p().nguoiDangDanh()->trangThai, ChoNgoi::DEN_LUOT);
        // The dealer mark is used up by the first hand-over; from then on only the seat holding
        // the turn counts.
        EXPECT_EQ(t.p().cai(), nullptr);
        // The human's discard needs a chosen card and the button, while a computer dealer discards
        // by itself after DOI_DANH seconds. Neither draws first, as the dealer starts with the
        // extra card.
        if (cai == 0) {
            t.nguoi().chonBai(t.nguoi().lBaiTrenTay.back());
            t.bam(t.p().btDanh);
        } else {
            t.chay(PhongChoi::DOI_DANH);
        }
        // Zero seconds still runs what is due now, and that is when the turn passes on after a
        // discard.
        t.chay(0.0);
        EXPECT_EQ(t.p().viTri(*t.p().nguoiDangDanh()), (cai + 1) % 4);
        EXPECT_EQ(t.p().choNgoi(cai).trangThai, ChoNgoi::CHUA_DEN_LUOT);
    }
}

TEST(BatDauVan, NewRoundResetsTheTableAndKeepsScoresAndDealerCount) {
    BanThu t;
    t.moBan(keBai(1, {}));
    // Lets the computer seats play for a while, so the new round has discards to clear.
    t.chay(30.0);
    // Set in mid-round, after the first deal, so the check below shows that a new round leaves it
    // alone.
    t.p().van.nguoiBocCai = 2;
    t.p().may1().Diem(9);
    t.vanMoi(keBai(3, {}));
    EXPECT_EQ(t.p().soVan(), 2);
    EXPECT_EQ(t.p().van.nguoiBocCai, 2);
    EXPECT_EQ(t.p().may1().Diem(), 9);
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& s = t.p().choNgoi(i);
        EXPECT_TRUE(s.lBaiDanh.empty());
        EXPECT_TRUE(s.lBaiAn.empty());
        EXPECT_TRUE(s.LBDanh().empty());
    }
    // The stock is full again after the second deal, whatever was drawn in the first round.
    EXPECT_EQ(t.p().bobai().soBaiConLai(), 23);
}

} // namespace
} // namespace chan::thu
