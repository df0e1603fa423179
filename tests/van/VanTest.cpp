// The round's model on its own: the phase and its transitions, the rows, the human's moves,
// the events and the check after every move.

#include "van/Van.h"

#include "cards/BoBai.h"
#include "cards/HamVeMang.h"
#include "platform/MemoryLog.h"
#include "platform/Rng.h"
#include "rules/KiemTra.h"
#include "tests/support/BaiMau.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chan {
namespace {

using G = GiaiDoan;
using L = NuocDi::Loai;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::array<std::string, 4> TEN = {"Bạn", "Chánh Tổng", "Tri Huyện", "Lý Trưởng"};

// --- The phase -------------------------------------------------------------------------------

struct ChuyenCa {
    G tu;
    G toi;
    bool duoc;
};

// The pairs are judged by the static table alone, without a round. Neither ChuaChia nor XongVan
// leads to DangChoi here, because a round starts through vanMoi(), which sets that phase itself.
// XongVan to itself is allowed, so ending a round twice is not reported.
TEST(VanGiaiDoan, OnlyTheListedTransitionsAreAllowed) {
    const ChuyenCa cac[] = {
        // A turn: a claim, a return discard as the drawn card, the human's win offer, a win.
        {G::DangChoi, G::NoTraCua, true},
        {G::DangChoi, G::TraCuaBoc, true},
        {G::DangChoi, G::MoiU, true},
        {G::DangChoi, G::DangU, true},
        {G::DangChoi, G::ChuaChia, false},
        // A claimer's return discard: made (or an upper-seat claim), offered as a drawn card,
        // or the claim wins.
        {G::NoTraCua, G::DangChoi, true},
        {G::NoTraCua, G::TraCuaBoc, true},
        {G::NoTraCua, G::DangU, true},
        {G::NoTraCua, G::MoiU, false},
        {G::TraCuaBoc, G::DangChoi, true},
        {G::TraCuaBoc, G::NoTraCua, true},
        {G::TraCuaBoc, G::MoiU, true},
        // The human's win: let go or made.
        {G::MoiU, G::DangChoi, true},
        {G::MoiU, G::DangU, true},
        {G::MoiU, G::NoTraCua, false},
        // A win never goes back into play; the end is reached from anywhere and stays.
        {G::DangU, G::DangChoi, false},
        {G::DangU, G::MoiU, false},
        {G::DangU, G::XongVan, true},
        {G::ChuaChia, G::XongVan, true},
        {G::XongVan, G::DangChoi, false},
        {G::XongVan, G::XongVan, true},
        {G::ChuaChia, G::DangChoi, false},
    };
    for (const ChuyenCa& ca : cac) {
        EXPECT_EQ(Van::choPhep(ca.tu, ca.toi), ca.duoc)
            << tenGiaiDoan(ca.tu) << " -> " << tenGiaiDoan(ca.toi);
    }
}

struct CoCa {
    G giaiDoan;
    bool traCua, dangTraCua, ketThuc, xong;
};

// The flags are checked after a single chuyen(), with nothing else set. isKetThucVan() already
// holds while a win is merely offered in MoiU, from where play can still resume; daXongVan() waits
// for XongVan.
TEST(VanGiaiDoan, TheTablesFlagsReadThePhase) {
    const CoCa cac[] = {
        {G::DangChoi, false, false, false, false}, {G::NoTraCua, true, false, false, false},
        {G::TraCuaBoc, false, true, false, false}, {G::MoiU, false, false, true, false},
        {G::DangU, false, false, true, false},     {G::XongVan, false, false, true, true},
    };
    for (const CoCa& ca : cac) {
        Van van;
        van.vanMoi();
        van.chuyen(ca.giaiDoan);
        EXPECT_EQ(van.isTraCua(), ca.traCua) << tenGiaiDoan(ca.giaiDoan);
        EXPECT_EQ(van.isDangTraCua(), ca.dangTraCua) << tenGiaiDoan(ca.giaiDoan);
        EXPECT_EQ(van.isKetThucVan(), ca.ketThuc) << tenGiaiDoan(ca.giaiDoan);
        EXPECT_EQ(van.daXongVan(), ca.xong) << tenGiaiDoan(ca.giaiDoan);
    }
}

TEST(VanGiaiDoan, LeavingAPhaseTheRoundIsNotInChangesNothing) {
    Van van;
    van.vanMoi();
    van.chuyen(G::NoTraCua);
    // roi() names the phase the caller wants to end. With NoTraCua current, leaving TraCuaBoc does
    // nothing; the matching call goes back to DangChoi, so a late call can't cut short another
    // phase.
    van.roi(G::TraCuaBoc);
    EXPECT_EQ(van.giaiDoan(), G::NoTraCua);
    van.roi(G::NoTraCua);
    EXPECT_EQ(van.giaiDoan(), G::DangChoi);
}

TEST(VanGiaiDoan, AForbiddenTransitionIsMadeAndReported) {
    Van van;
    van.vanMoi();
    van.chuyen(G::DangU);
    // chuyen() carries out the forbidden change and keeps a record of it; the message surfaces
    // later, through kiemTraBatBien(), until vanMoi() clears the record.
    van.chuyen(G::DangChoi);
    EXPECT_EQ(van.giaiDoan(), G::DangChoi) << "the round goes on";
    platform::MemoryLog log;
    platform::Rng rng(1);
    BoBai bo(rng, rng, log);
    EXPECT_THAT(van.kiemTraBatBien(bo, TEN),
                ElementsAre(HasSubstr("the phase went from DangU to DangChoi")));
    van.vanMoi();
    EXPECT_TRUE(van.kiemTraBatBien(bo, TEN).empty()) << "a new round starts clean";
}

TEST(VanGiaiDoan, ANewRoundEmptiesEverythingButTheDealerCountAndTheRules) {
    Van van;
    van.vanMoi();
    Card c(5, Giatri::VANJ);
    // The state is first given values a new round must not keep, so the checks below can't pass on
    // defaults. nguoiBocCai and luat.ga are set for the opposite reason: they have to survive.
    van.cho[2].tay.push_back(&c);
    van.cho[2].isBao = true;
    van.hienThem(1, &c);
    van.baiCuaTren = &c;
    van.dangDanh = 3;
    van.nguoiThang = 3;
    van.traoLuot = true;
    van.datMo(L::Danh, true);
    van.mangCacBaiDaDanh[0][5] = 2;
    van.nguoiBocCai = 3;
    van.luat.ga = true;
    van.chuyen(G::XongVan);
    const int truoc = van.soVan();

    van.vanMoi();
    EXPECT_EQ(van.soVan(), truoc + 1);
    EXPECT_EQ(van.giaiDoan(), G::DangChoi);
    EXPECT_TRUE(van.cho[2].tay.empty());
    EXPECT_FALSE(van.cho[2].isBao);
    EXPECT_TRUE(van.cho[1].hien.empty());
    EXPECT_EQ(van.baiCuaTren, nullptr);
    EXPECT_EQ(van.dangDanh, Van::KHONG_AI);
    EXPECT_FALSE(van.coNguoiThang());
    EXPECT_FALSE(van.traoLuot);
    EXPECT_FALSE(van.mo(L::Danh));
    EXPECT_EQ(van.mangCacBaiDaDanh[0][5], 0);
    EXPECT_EQ(van.nguoiBocCai, 3) << "the next dealer is counted from it";
    EXPECT_TRUE(van.luat.ga) << "the table sets the rules of each round";
}

// --- Rows --------------------------------------------------------------------------------------

TEST(VanHang, ACardShowsInOneRowAtATimeInTheOrderItCame) {
    Van van;
    van.vanMoi();
    Card a(2, Giatri::VANJ), b(3, Giatri::VAWN), c(4, Giatri::SACH);
    van.hienThem(1, &a);
    van.hienThem(1, &b);
    van.hienThem(2, &c);
    EXPECT_THAT(van.cho[1].hien, ElementsAre(&a, &b));
    // A return discard placed in another row leaves its first one.
    van.hienThem(3, &a);
    // hienThem() takes the card out of the row it was in before appending it, so row 1 drops to
    // {b} and the card does not show twice. hangHien() answers with the seat of the row, or
    // KHONG_AI once hienBo() has removed the card.
    EXPECT_THAT(van.cho[1].hien, ElementsAre(&b));
    EXPECT_EQ(van.hangHien(&a), 3);
    van.hienBo(&c);
    EXPECT_EQ(van.hangHien(&c), Van::KHONG_AI);
    EXPECT_TRUE(van.cho[2].hien.empty());
}

// --- The human's moves ---------------------------------------------------------------------------

TEST(VanNuoc, OnlyOpenKindsAreListedATakeAndADiscardOncePerHandCard) {
    Van van;
    van.vanMoi();
    test::BaiMau tay("V5 N7 S9");
    van.cho[0].tay = tay.ds();
    KiemTra::sapXepTinhU(van.cho[0].tay);
    Card moi(5, Giatri::VANJ);
    van.baiCuaTren = &moi;
    van.hienThem(3, &moi);
    EXPECT_TRUE(van.cacNuoc().empty()) << "nothing open";

    van.datMo(L::An, true);
    van.datMo(L::Boc, true);
    const std::vector<NuocDi> nuoc = van.cacNuoc();
    // One draw plus one take for each of the three hand cards makes 4. Takes that break the rules
    // are listed too, with hopLe false, so the size says nothing about how many are legal.
    ASSERT_EQ(nuoc.size(), 4U);
    EXPECT_EQ(nuoc[0].loai, L::Boc);
    std::vector<std::string> hopLe;
    for (std::size_t i = 1; i < nuoc.size(); ++i) {
        EXPECT_EQ(nuoc[i].loai, L::An);
        EXPECT_EQ(nuoc[i].bai, van.cho[0].tay[i - 1]) << "in the hand's order";
        if (nuoc[i].hopLe) {
            hopLe.push_back(test::vietQuan(*nuoc[i].bai));
        }
    }
    // Only the pair takes the upper seat's V5; a chắn of V5 with V5 is the rules' own case.
    EXPECT_THAT(hopLe, ElementsAre("V5"));
}

TEST(VanNuoc, ADiscardIsJudgedAgainstTheUpperSeatsRow) {
    Van van;
    van.vanMoi();
    test::BaiMau tay("V5 N7 S9");
    van.cho[0].tay = tay.ds();
    KiemTra::sapXepTinhU(van.cho[0].tay);
    Card tren(5, Giatri::VANJ);
    van.datMo(L::Danh, true);
    // Asks for the moves anew on each call, so a card added to a row in between is taken into
    // account.
    auto hopLe = [&van] {
        std::vector<std::string> ds;
        for (const NuocDi& n : van.cacNuoc()) {
            EXPECT_EQ(n.loai, L::Danh);
            if (n.hopLe) {
                ds.push_back(test::vietQuan(*n.bai));
            }
        }
        return ds;
    };
    EXPECT_EQ(hopLe().size(), 3U);
    // The upper seat ("Lý Trưởng") shows a V5: discarding the same card is forbidden; a row
    // of another seat does not count.
    van.hienThem(2, &tren);
    EXPECT_EQ(hopLe().size(), 3U);
    van.hienThem(3, &tren);
    EXPECT_THAT(hopLe(), ::testing::UnorderedElementsAre("N7", "S9"));
}

// --- Events and the check after every move
// ---------------------------------------------------------

TEST(VanSuKien, ListenersHearEachEventUntilRemoved) {
    Van van;
    std::vector<SuKienVan::Loai> nghe1, nghe2;
    // nghe() returns the id that boNghe() needs. The second listener's id is dropped because it
    // stays to the end, and it must still hear Duoi after the first has gone.
    const int id1 = van.nghe([&](const SuKienVan& e) { nghe1.push_back(e.loai); });
    van.nghe([&](const SuKienVan& e) { nghe2.push_back(e.loai); });
    van.phat({.loai = SuKienVan::Loai::Boc, .cho = 2, .bai = {}});
    van.boNghe(id1);
    van.phat({.loai = SuKienVan::Loai::Duoi, .cho = 2, .bai = {}});
    EXPECT_THAT(nghe1, ElementsAre(SuKienVan::Loai::Boc));
    EXPECT_THAT(nghe2, ElementsAre(SuKienVan::Loai::Boc, SuKienVan::Loai::Duoi));
}

// A dealt round in the model: 20 cards to the dealer (seat 1), 19 to the others, arranged.
class VanChia : public ::testing::Test {
protected:
    platform::MemoryLog log;
    platform::Rng rng{7};
    BoBai bo{rng, rng, log};
    Van van;
    std::vector<std::vector<std::string>> baoCao;

    void SetUp() override {
        van.vanMoi();
        bo.traoBai();
        for (int i = 0; i < 4; ++i) {
            // 20 + 3 * 19 = 77 cards leave the stock. The rest stay there, and for the check that
            // is their one place.
            van.cho[static_cast<std::size_t>(i)].tay = bo.lBai(i == 1 ? 20 : 19);
            KiemTra::sapXepTinhU(van.cho[static_cast<std::size_t>(i)].tay);
        }
        van.cai = 1;
        van.iThuTu = 1;
        // The callback gets all messages of one check together, so each entry of baoCao is one
        // failing check, not one message.
        van.datKiemTra(&bo, TEN,
                       [this](const std::vector<std::string>& loi) { baoCao.push_back(loi); });
    }
};

TEST_F(VanChia, ADealtRoundHoldsEveryInvariant) {
    EXPECT_TRUE(van.kiemTraBatBien(bo, TEN).empty());
}

TEST_F(VanChia, TheCheckRunsOnceAfterAMoveAndOnlyInACheckingBuild) {
    van.kiemTraSauNuoc();
    EXPECT_TRUE(baoCao.empty()) << "no move yet";
    // A card both in a hand and in a row.
    van.hienThem(2, van.cho[2].tay.front());
    // The event marks that a move was made. The first check after it reports; the second finds no
    // new move and stays silent, although the card still lies in two places.
    van.phat({.loai = SuKienVan::Loai::Danh, .cho = 2, .bai = {}});
    van.kiemTraSauNuoc();
    van.kiemTraSauNuoc();
    if (!Van::KIEM_TRA) {
        EXPECT_TRUE(baoCao.empty());
        return;
    }
    ASSERT_EQ(baoCao.size(), 1U) << "once per move";
    EXPECT_THAT(baoCao[0], ::testing::Contains(HasSubstr("is in 2 places")));
}

struct ViPhamCa {
    const char* ten;
    void (*pha)(Van& van, BoBai& bo);
    const char* loi;
};

TEST_F(VanChia, EachBrokenInvariantIsNamed) {
    const ViPhamCa cac[] = {
        {"a card in two places",
         [](Van& v, BoBai&) { v.cho[3].an.push_back(v.cho[2].tay.front()); }, "in 2 places"},
        {"a card nowhere", [](Van& v, BoBai&) { v.cho[2].tay.pop_back(); }, "in 0 places"},
        {"an unarranged hand",
         [](Van& v, BoBai&) { std::reverse(v.cho[0].tay.begin(), v.cho[0].tay.end()); },
         "hand is not arranged"},
        {"both cards on offer",
         [](Van& v, BoBai& b) {
             // Front and back of the stock are two different cards that no hand holds, so the
             // breach is the double offer itself.
             v.baiBoc = b.xemNoc().front();
             v.baiCuaTren = b.xemNoc().back();
         },
         "both a drawn card and a card from the upper seat"},
        {"a return discard owed by nobody", [](Van& v, BoBai&) { v.chuyen(G::NoTraCua); },
         "owed by nobody"},
        {"two seats hold the turn", [](Van& v, BoBai&) { v.dangDanh = 2; },
         "not held by exactly one seat"},
        {"a count out of range", [](Van& v, BoBai&) { v.mangCacBaiDaDanh[1][4] = 5; },
         "the count matrix holds 5"},
        {"cards counted while the human is third",
         [](Van& v, BoBai&) {
             v.iThuTu = 3;
             v.mangCacBaiDaDanh[1][4] = 1;
         },
         "cards counted while the human is third or fourth"},
        {"the round over with a hand-over asked",
         [](Van& v, BoBai&) {
             v.chuyen(G::XongVan);
             v.traoLuot = true;
         },
         "the round is over but not held"},
    };
    for (const ViPhamCa& ca : cac) {
        // The damage is done to a copy, so each case starts from the same dealt round instead of
        // adding to the case before. The stock is shared, but the cases only look into it through
        // xemNoc().
        Van banSao = van;
        ca.pha(banSao, bo);
        EXPECT_THAT(banSao.kiemTraBatBien(bo, TEN), ::testing::Contains(HasSubstr(ca.loi)))
            << ca.ten;
    }
}

} // namespace
} // namespace chan

namespace chan {
namespace {

// --- Moves on the state -------------------------------------------------------------------------

class VanNuocDi : public ::testing::Test {
protected:
    platform::MemoryLog log;
    platform::Rng rng{3};
    BoBai bo{rng, rng, log};
    Van van;
    std::vector<SuKienVan> suKien;

    // No hands are dealt here; a test gives out the cards it needs with tay(). The listener
    // records each event and outlasts a later vanMoi(), which the take test relies on when it
    // starts its second round.
    void SetUp() override {
        van.vanMoi();
        bo.traoBai();
        van.nghe([this](const SuKienVan& e) { suKien.push_back(e); });
    }

    // Gives seat `seat` these cards (taken out of the stock's records so every card is real).
    void tay(int seat, std::string_view chu) {
        DsBai& t = van.cho[static_cast<std::size_t>(seat)].tay;
        // For each card in the text, the first equal card of the stock's list that is not yet in
        // this hand is added, so "V2 V2" yields two different Card objects. The hand is extended,
        // not replaced: a second set for the same seat needs vanMoi() first.
        for (const Card& muon : test::docCacBai(chu)) {
            for (Card* c : bo.danhSachBai()) {
                const bool daCo = std::find(t.begin(), t.end(), c) != t.end();
                if (!daCo && c->cungGiaTri(muon)) {
                    t.push_back(c);
                    break;
                }
            }
        }
        KiemTra::sapXepTinhU(t);
    }
    // Matches by value but returns the actual Card in the hand, since the moves take pointers.
    // With several copies it is the first in the arranged order, and null if the seat has none.
    Card* trongTay(int seat, std::string_view chu) {
        const Card muon = test::docQuan(chu);
        for (Card* c : van.cho[static_cast<std::size_t>(seat)].tay) {
            if (c->cungGiaTri(muon)) {
                return c;
            }
        }
        return nullptr;
    }
    std::string viet(const DsBai& ds) { return test::viet(ds); }
};

TEST_F(VanNuocDi, ADrawShowsTheStocksNextCardInTheDrawersRow) {
    const int conLai = bo.soBaiConLai();
    Card* dau = bo.xemNoc().front();
    Card* boc = van.boc(2, bo);
    EXPECT_EQ(boc, dau);
    EXPECT_TRUE(boc->isNoc);
    EXPECT_EQ(bo.soBaiConLai(), conLai - 1);
    EXPECT_THAT(van.cho[2].hien, ElementsAre(boc));
    EXPECT_EQ(van.cho[2].trangThai, CuaCho::BOC_BAI);
    ASSERT_EQ(suKien.size(), 1U);
    EXPECT_EQ(suKien[0].loai, SuKienVan::Loai::Boc);
    EXPECT_EQ(suKien[0].cho, 2);
    EXPECT_THAT(suKien[0].bai, ElementsAre(boc));
}

TEST_F(VanNuocDi, ADiscardLeavesTheHandForTheDiscardListsAndTheHandIsArrangedAfter) {
    tay(1, "V2 V2 N7 S9");
    Card* n7 = trongTay(1, "N7");
    // danh() does not place the card in a row: a return discard may belong in another seat's row,
    // so the caller shows it with hienThem() separately.
    van.danh(1, n7);
    EXPECT_EQ(viet(van.cho[1].tay), "V2 V2 S9");
    EXPECT_THAT(van.cho[1].danh, ElementsAre(n7));
    EXPECT_THAT(van.cho[1].danhDuoi, ElementsAre(n7));
    EXPECT_TRUE(van.cho[1].thongKe.isDanh);
    EXPECT_EQ(van.cho[1].trangThai, CuaCho::DA_DANH);
    EXPECT_TRUE(van.cho[1].hien.empty()) << "the table places the card";
    ASSERT_EQ(suKien.size(), 1U);
    EXPECT_EQ(suKien[0].loai, SuKienVan::Loai::Danh);
}

TEST_F(VanNuocDi, ATakeMovesBothCardsToTheTakenOnesAndRecordsAPair) {
    struct Ca {
        const char* tay;
        const char* voi;
        const char* moi;
        std::size_t soChan;
    };
    const Ca cac[] = {
        {"V5 N7 S9", "V5", "V5", 1U}, // a pair
        {"V5 N7 S9", "N7", "V7", 0U}, // a near pair (same rank, another suit)
    };
    for (const Ca& ca : cac) {
        // Both resets are needed between cases: the old hand would stay and mix with the new one,
        // and the last event would make the count 2.
        van.vanMoi();
        suKien.clear();
        tay(3, ca.tay);
        Card* voi = trongTay(3, ca.voi);
        Card* moi = nullptr;
        // The offered card must be a different copy from the one in hand: for V5 with V5 the
        // hand's own V5 is skipped and another of equal value taken.
        for (Card* c : bo.danhSachBai()) {
            const auto& t = van.cho[3].tay;
            if (c->cungGiaTri(test::docQuan(ca.moi)) &&
                std::find(t.begin(), t.end(), c) == t.end()) {
                moi = c;
                break;
            }
        }
        ASSERT_NE(moi, nullptr);
        van.hienThem(2, moi);
        van.an(3, voi, moi);
        EXPECT_THAT(van.cho[3].an, ::testing::UnorderedElementsAre(moi, voi)) << ca.voi;
        EXPECT_EQ(van.cho[3].tay.size(), 2U);
        EXPECT_TRUE(van.cho[2].hien.empty()) << "taken out of the row it showed in";
        // Both takes fill an, but only equal cards enter listChan: V5 with V5 counts 1, N7 with V7
        // counts 0.
        EXPECT_EQ(van.cho[3].thongKe.listChan.size(), ca.soChan) << ca.voi;
        EXPECT_EQ(van.cho[3].trangThai, CuaCho::AN);
        ASSERT_EQ(suKien.size(), 1U);
        // The order matters to listeners: the taken card comes first and the hand card second, and
        // the card views lay them in the top and bottom row respectively.
        EXPECT_THAT(suKien[0].bai, ElementsAre(moi, voi));
    }
}

TEST_F(VanNuocDi, APassRecordsTheDrawnCard) {
    Card* boc = van.boc(0, bo);
    // duoi() is given no card and records baiBoc, so that has to be set first. The draw's own
    // event is then cleared to leave the pass as the sole one.
    van.baiBoc = boc;
    suKien.clear();
    van.duoi(0);
    EXPECT_THAT(van.cho[0].duoi, ElementsAre(boc));
    EXPECT_THAT(van.cho[0].danhDuoi, ElementsAre(boc));
    EXPECT_THAT(van.cho[0].hien, ElementsAre(boc)) << "it stays shown";
    EXPECT_EQ(van.cho[0].trangThai, CuaCho::DUOI);
    ASSERT_EQ(suKien.size(), 1U);
    EXPECT_EQ(suKien[0].loai, SuKienVan::Loai::Duoi);
}

TEST_F(VanNuocDi, AClaimTakesTheCardAndTheThreeCopiesInTheGivenOrder) {
    tay(2, "N4 N4 N4 S8");
    std::array<Card*, 3> ba{};
    std::size_t n = 0;
    for (Card* c : van.cho[2].tay) {
        // Rank alone is enough to pick out the three N4, as the other card is an 8. ba has room
        // for exactly three, so the hand's text must not hold a fourth card of rank 4.
        if (c->so == 4) {
            ba[n++] = c;
        }
    }
    Card* moi = van.boc(1, bo);
    suKien.clear();
    // Whatever the stock's card, the claim moves it with the three copies.
    van.chiu(2, moi, {ba[2], ba[0], ba[1]});
    EXPECT_EQ(viet(van.cho[2].tay), "S8");
    EXPECT_EQ(van.cho[2].an.size(), 4U);
    EXPECT_TRUE(van.cho[1].hien.empty());
    ASSERT_EQ(suKien.size(), 1U);
    EXPECT_EQ(suKien[0].loai, SuKienVan::Loai::Chiu);
    // Because the copies are passed rotated, this match shows that the event keeps the caller's
    // order, not the hand's; the views pair the cards up by that order.
    EXPECT_THAT(suKien[0].bai, ElementsAre(moi, ba[2], ba[0], ba[1]));
}

TEST_F(VanNuocDi, CardsSeenAreCountedOnlyWhileTheHumanIsFirstOrSecond) {
    const Card v5(5, Giatri::VANJ);
    for (int thuTu : {1, 2, 3, 4}) {
        van.iThuTu = thuTu;
        // Without the reset, the count of one place would carry into the next: place 2 would read
        // 2, and place 3 would show a count dem() did not make there.
        HamVeMang::reSetMang(van.mangCacBaiDaDanh);
        van.dem(v5);
        EXPECT_EQ(van.mangCacBaiDaDanh[static_cast<std::size_t>(Giatri::VANJ)][5],
                  thuTu <= 2 ? 1 : 0)
            << thuTu;
    }
}

} // namespace
} // namespace chan
