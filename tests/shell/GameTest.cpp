// The table screen's creation step, its per-frame check and its round buttons.

#include "GameBan.h"
#include "platform/MemoryStore.h"
#include "tests/human/NguoiChoiBan.h"
#include "widgets/HangSo.h"

#include <optional>

namespace chan::test {
namespace {

// --- The rule label and the pot display --------------------------------------------------------

struct TuyChonLuat {
    std::optional<int> u411;
    std::optional<int> nangCao;
    std::optional<int> ga;
    std::string luat;
    bool hienGa;
};

class GameLuatTest : public GameBan, public ::testing::WithParamInterface<TuyChonLuat> {};

TEST_P(GameLuatTest, LabelAndPotFollowTheStoredOptions) {
    const TuyChonLuat& c = GetParam();
    if (c.u411) {
        host.store().setInt(HangSo::KEY_U_4_11, *c.u411);
    }
    if (c.nangCao) {
        host.store().setInt(HangSo::KEY_NANG_CAO, *c.nangCao);
    }
    if (c.ga) {
        host.store().setInt(HangSo::KEY_GA, *c.ga);
    }
    taoBan(false);
    EXPECT_EQ(game->lblLuat->text(), c.luat);
    ASSERT_TRUE(game->goGa);
    EXPECT_EQ(game->goGa->isShown(), c.hienGa);
}

INSTANTIATE_TEST_SUITE_P(TuyChon, GameLuatTest,
                         ::testing::Values(TuyChonLuat{{}, {}, {}, "", true}, // a fresh store
                                           TuyChonLuat{1, {}, {}, "Luật ù 4-11 ", true},
                                           TuyChonLuat{{}, 1, {}, "Luật nâng cao", true},
                                           TuyChonLuat{1, 1, {}, "Luật ù 4-11 Luật nâng cao", true},
                                           TuyChonLuat{0, 0, 0, "", false},
                                           TuyChonLuat{{}, {}, 1, "", true},
                                           // Only 1 is on.
                                           TuyChonLuat{2, 7, 2, "", false}));

class GameCaiDatTest : public GameBan {};

TEST_F(GameCaiDatTest, SettingsPanelChangesTheTableScreensLabelAndPot) {
    taoBan();
    bam(game->boCuc().btCaiDat);
    ASSERT_TRUE(game->caiDat().isShown());
    game->caiDat().chb4.OncClick();
    game->caiDat().chbGa.OncClick();
    EXPECT_EQ(game->lblLuat->text(), "Luật ù 4-11 ");
    EXPECT_FALSE(game->goGa->isShown());
    EXPECT_EQ(host.store().getInt(HangSo::KEY_GA, 1), 0);
}

TEST_F(GameCaiDatTest, AnOptionTheStoreRefusesIsShownToThePlayerAndStaysAsItWas) {
    taoBan();
    auto* store = dynamic_cast<platform::MemoryStore*>(&host.store());
    ASSERT_NE(store, nullptr);
    bam(game->boCuc().btCaiDat);
    store->failWrites(true);
    game->caiDat().chbGa.OncClick();
    EXPECT_TRUE(game->caiDat().chbGa.isOn());
    EXPECT_TRUE(game->thongBao->isShown());
    EXPECT_EQ(game->thongBao->text(), Game::KHONG_LUU_TUY_CHON);
}

// --- The per-frame check ----------------------------------------------------------------------

// A computer deals: its first turn waits, so the turn sequence stays running.
KichBanChia chiaMay1() {
    KichBanChia kb;
    kb.cai = 1;
    return kb;
}

// A phase that holds the round, by the flag that reads it.
struct CoGiu {
    const char* ten;
    GiaiDoan giu;
};

class GameLuotTest : public GameBan, public ::testing::WithParamInterface<CoGiu> {};

TEST_P(GameLuotTest, TurnRequestWaitsWhileHeldAndIsNotLost) {
    taoBan(false);
    game->datKichBanChia(chiaMay1());
    game->moBan();
    ASSERT_TRUE(game->isLuotTiep());
    game->van.chuyen(GetParam().giu);
    if (GetParam().giu == GiaiDoan::NoTraCua) {
        game->van.dangChiu = 2; // a return discard is owed by someone
    }

    chay(3.0);
    EXPECT_TRUE(game->isLuotTiep());
    EXPECT_EQ(game->nguoiDangDanh(), nullptr);

    game->van.chuyen(GiaiDoan::DangChoi);
    game->van.dangChiu = Van::KHONG_AI;
    const std::size_t truoc = game->sequenceCount();
    host.scheduler().frame();
    EXPECT_FALSE(game->isLuotTiep());
    EXPECT_EQ(game->nguoiDangDanh(), &game->may1());
    // One request, one turn sequence.
    EXPECT_EQ(game->sequenceCount(), truoc + 1);
    host.scheduler().frame();
    EXPECT_EQ(game->sequenceCount(), truoc + 1);
}

INSTANTIATE_TEST_SUITE_P(Co, GameLuotTest,
                         ::testing::Values(CoGiu{"isTraCua", GiaiDoan::NoTraCua},
                                           CoGiu{"isKetThucVan", GiaiDoan::MoiU}),
                         [](const auto& info) { return std::string(info.param.ten); });

// --- New round --------------------------------------------------------------------------------

class GameVanMoiTest : public GameBan {};

TEST_F(GameVanMoiTest, NewRoundOutOfTurnIsRefusedAndChangesNothing) {
    taoBan(chiaMay1());
    chay(0.5);
    ASSERT_EQ(game->nguoiDangDanh(), &game->may1());
    const std::string truoc = game->inBan();

    bam(game->boCuc().btMoi);
    EXPECT_EQ(toast(), Game::CHUA_TOI_LUOT);
    EXPECT_EQ(game->soVan(), 1);
    EXPECT_EQ(game->inBan(), truoc);
    chay(2.9);
    EXPECT_EQ(toast(), Game::CHUA_TOI_LUOT);
    chay(0.2);
    EXPECT_EQ(toast(), "");
}

TEST_F(GameVanMoiTest, NewRoundInTheHumansTurnDealsAgain) {
    KichBanChia kb;
    kb.cai = 0;
    taoBan(kb);
    ASSERT_EQ(game->nguoiDangDanh(), &game->nguoiChoi());
    bam(game->boCuc().btMoi);
    EXPECT_EQ(game->soVan(), 2);
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(game->cacNutBatDauGame->isShown());
    EXPECT_TRUE(game->kiemTraBatBien().empty()) << game->inBan();
}

TEST_F(GameVanMoiTest, StartButtonsAfterARoundHideThemselvesAndDeal) {
    taoBan(chiaMay1());
    game->Phat(); // the round ends
    ASSERT_TRUE(hien(game->boCuc().btVanMoi));

    bam(game->boCuc().btVanMoi);
    EXPECT_FALSE(game->cacNutBatDauGame->isShown());
    EXPECT_EQ(game->soVan(), 2);
    EXPECT_FALSE(game->isKetThucVan());
    // The deal asks the next frame for the first turn.
    EXPECT_TRUE(game->isLuotTiep());
}

// --- Declining a win or a claim ------------------------------------------------------------------

// Three S6 and sixteen other cards, none of three: the human claims the S6 he draws.
constexpr std::string_view TAY_BA_S6 = "S6 S6 S6 V2 V2 N3 N3 S4 S4 V6 N6 V3 S2 N4 C V9 N8 S7 N2";
// Six pairs and four near-pairs: a win on the dealt hand.
constexpr std::string_view TAY_THIEN_U =
    "V2 V2 N2 N2 V3 V3 N3 N3 V4 V4 N4 N4 V5 N5 V6 N6 V7 N7 S8 N8";

struct BoQua {
    const char* ten;
    int cai;
    std::string_view tay;
    std::string_view noc;
    bool boU;           // the human let a win go
    const char* nutSau; // the button that shows when play has come back to the human
};

class GameHuyTest : public GameBan, public ::testing::WithParamInterface<BoQua> {};

TEST_P(GameHuyTest, CancelEndsTheOfferAndPlayGoesOn) {
    const BoQua& c = GetParam();
    host.store().setInt(HangSo::KEY_NGHI_NHANH, 1);
    host.store().setInt(HangSo::KEY_U_4_11, 1);
    taoBan(kichBan(c.cai, {std::string(c.tay), "", "", c.cai == MAY3 ? may3CaiDanh("V5") : ""},
                   c.noc));
    if (!c.noc.empty()) {
        choDen([&] { return hien(game->btBoc); }, 20.0, "the human's turn");
        bam(game->btBoc);
    }
    choDen([&] { return hien(game->btHuy); }, 10.0, "the offer");
    const bool uHien = hien(game->btU);
    ASSERT_EQ(uHien, c.boU);

    bam(game->btHuy);
    ChoNgoi& nguoi = game->nguoiChoi();
    EXPECT_EQ(nguoi.isBoU, c.boU);
    EXPECT_EQ(nguoi.isUBao, c.boU);
    EXPECT_EQ(nguoi.isUBaoPhat8D2N, c.boU);
    EXPECT_EQ(nguoi.sLoi, c.boU ? "Bỏ ù" : "");
    EXPECT_FALSE(nguoi.isThinking);
    for (const auto* nut : {&game->btChiu, &game->btDanh, &game->btAn, &game->btBoc, &game->btDuoi,
                            &game->btU, &game->btHuy}) {
        EXPECT_FALSE(hien(*nut)) << (*nut)->name();
    }
    EXPECT_FALSE(game->isScheduled(PhongChoi::TU_BO_CHIU));
    EXPECT_FALSE(game->isScheduled(PhongChoi::TU_U));

    const std::string ten = c.nutSau;
    const auto& nutSau = ten == "btDanh" ? game->btDanh : game->btDuoi;
    choDen([&] { return hien(nutSau); }, 10.0, "play going on");
    EXPECT_TRUE(game->kiemTraBatBien().empty()) << game->inBan();
}

INSTANTIATE_TEST_SUITE_P(
    Moi, GameHuyTest,
    ::testing::Values(
        // A claim of his own drawn card let go: only the turn marker ends, the human is not
        // marked, and he passes or takes the card as after any draw.
        BoQua{"Chiu", MAY3, TAY_BA_S6, "S6", false, "btDuoi"},
        // A dealt win let go under the 4-11 rule: marked, and he discards as the dealer.
        BoQua{"U", BAN, TAY_THIEN_U, "", true, "btDanh"}),
    [](const auto& info) { return std::string(info.param.ten); });

// --- The stock ----------------------------------------------------------------------------------

class GameNocTest : public GameBan {};

TEST_F(GameNocTest, StockIsShownOnlyOverTheRoundEndScores) {
    taoBan(chiaMay1());
    game->onClickXemNoc();
    EXPECT_FALSE(game->ketThucVan().isShown());

    game->Phat();
    ASSERT_TRUE(game->dsDiem->isShown());
    bam(game->boCuc().btXemNoc);
    EXPECT_TRUE(game->ketThucVan().isShown());
    EXPECT_EQ(game->ketThucVan().dsNoc->ListBai().size(),
              static_cast<std::size_t>(game->bobai().soBaiConLai()));

    game->ketThucVan().An();
    game->dsDiem->hide();
    game->onClickXemNoc();
    EXPECT_FALSE(game->ketThucVan().isShown());
}

} // namespace
} // namespace chan::test
