// Who did what and whose turn, on the real table screen drawn for real: the line said beside a
// seat after its move, the log of the round's moves, the frame round the seat to act, the card
// on offer and the learner's hint. Quick play is on, so the human's seat moves by itself and a
// round plays to its end in virtual time.

#include "GameBan.h"
#include "human/NguoiChoi.h"
#include "platform/MemoryLog.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Offscreen.h"
#include "rules/KiemTraAn.h"
#include "rules/Loi.h"
#include "shell/LoiNuoc.h"
#include "tests/sdl/SdlTesting.h"
#include "views/DanhSachQuat.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace chan::test {
namespace {

using platform::Vec2;

bool laVang(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 150 && p[1] > 110 && p[2] < 90 && p[0] > p[1];
}
bool laTrang(const std::array<std::uint8_t, 4>& p) {
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
}

class GameNuocDi : public GameBan {
protected:
    GameNuocDi() {
        sdltest::useHeadlessDrivers();
        host.store().setInt(HangSo::KEY_NGHI_NHANH, 1);
    }
    ~GameNuocDi() override {
        if (game && ngheId_) {
            game->van.boNghe(ngheId_);
        }
    }

    // The table with its first round, every move it reports kept in `suKien`.
    void batDau() {
        taoBan();
        ngheId_ = game->van.nghe([this](const SuKienVan& s) {
            using L = SuKienVan::Loai;
            if (s.loai != L::Chia && s.loai != L::U && s.loai != L::Hoa && s.loai != L::TraDiem) {
                suKien.push_back(s);
            }
        });
    }

    // Where a point of the table is drawn on the 1280 x 720 picture.
    static std::pair<int, int> diem(Vec2 p) {
        return {static_cast<int>(std::lround(p.x + 640.0f)),
                static_cast<int>(std::lround(360.0f - p.y))};
    }
    std::array<std::uint8_t, 4> mau(Vec2 p) const {
        const auto [x, y] = diem(p);
        return anh.pixel(x, y);
    }
    // White pixels (text) in a rectangle of the picture, centred on p.
    int demTrang(Vec2 p, Vec2 co) const {
        int n = 0;
        for (float x = p.x - co.x / 2.0f; x < p.x + co.x / 2.0f; x += 1.0f) {
            for (float y = p.y - co.y / 2.0f; y < p.y + co.y / 2.0f; y += 1.0f) {
                n += laTrang(mau({x, y})) ? 1 : 0;
            }
        }
        return n;
    }
    void ve() { anh.render(scene); }
    void luu(const char* ten) { anh.savePng(std::string(CHAN_BINARY_DIR "/") + ten); }

    // Like choDen, dealing the next round whenever one ends first.
    template <class F> void choiDen(F dieuKien, double toiDa, const char* gi) {
        const double den = host.scheduler().now() + toiDa;
        while (!dieuKien()) {
            ASSERT_LT(host.scheduler().now(), den) << gi << " never came\n" << game->inBan();
            if (game->daXongVan()) {
                // As the start button does.
                if (game->ketThucVan().isShown()) {
                    game->ketThucVan().An();
                }
                game->cacNutBatDauGame->hide();
                game->batDauChoi();
            }
            chay(GameBan::KHUNG);
        }
    }
    // Whether a band of the picture, from p downwards for `cao` pixels, holds a gold pixel.
    bool coVang(Vec2 p, float cao) const {
        for (float y = 0.0f; y < cao; y += 1.0f) {
            if (laVang(mau(p - Vec2{0.0f, y}))) {
                return true;
            }
        }
        return false;
    }

    Vec2 bien(int cho) const {
        const auto* b = game->choNgoi(cho).goc->findChild<platform::Sprite>("bien");
        return b->worldPosition();
    }

    std::vector<SuKienVan> suKien;
    platform::MemoryLog veLog;
    platform::sdl::Offscreen anh{platform::sdl::AssetFiles::in(CHAN_SOURCE_DIR "/assets"), veLog};

private:
    int ngheId_ = 0;
};

TEST(LoiNuoc, CardsAndMovesInTheTablesWords) {
    const struct {
        Card bai;
        const char* ten;
    } cacBai[] = {
        {{2, Giatri::VANJ}, "Nhị Vạn"},  {{5, Giatri::VAWN}, "Ngũ Văn"},
        {{9, Giatri::SACH}, "Cửu Sách"}, {{7, Giatri::SACH}, "Thất Sách"},
        {{10, Giatri::VAWN}, "Chi chi"}, {{4, Giatri::VAWN}, "Tứ Văn"},
        {{6, Giatri::VANJ}, "Lục Vạn"},  {{3, Giatri::SACH}, "Tam Sách"},
        {{8, Giatri::VANJ}, "Bát Vạn"},
    };
    for (const auto& c : cacBai) {
        EXPECT_EQ(LoiNuoc::ten(c.bai), c.ten);
    }
    EXPECT_EQ(LoiNuoc::ten(Card(1, Giatri::VANJ)), "");

    Card nhiVan(2, Giatri::VANJ);
    Card tamSach(3, Giatri::SACH);
    using L = SuKienVan::Loai;
    const struct {
        L loai;
        const char* cho;
        const char* cau;
    } cacCau[] = {
        {L::An, "Chánh Tổng", "Chánh Tổng ăn Nhị Vạn"},
        {L::Danh, "Bạn", "Bạn đánh Nhị Vạn"},
        {L::Chiu, "Tri Huyện", "Tri Huyện chíu"},
        {L::Duoi, "Lý Trưởng", "Lý Trưởng dưới"},
        {L::Boc, "Bạn", "Bạn bốc"},
        {L::U, "Tri Huyện", "Tri Huyện ù"},
        {L::TraCua, "Lý Trưởng", "Lý Trưởng trả cửa"},
        {L::Chia, "Bạn", ""},
        {L::Hoa, "Bạn", ""},
        {L::TraDiem, "Bạn", ""},
    };
    for (const auto& c : cacCau) {
        const SuKienVan s{.loai = c.loai, .cho = 1, .bai = {&nhiVan, &tamSach}};
        EXPECT_EQ(LoiNuoc::cau(s, c.cho), c.cau) << tenSuKien(c.loai);
    }
}

TEST_F(GameNuocDi, AComputerTakeIsSaidBesideThatSeatForTwoSeconds) {
    batDau();
    // What the seat's line said as the take was reported.
    int cho = -1;
    std::string luc;
    const auto an = [&] {
        for (const SuKienVan& s : suKien) {
            if (s.loai == SuKienVan::Loai::An && s.cho != 0 && cho < 0) {
                cho = s.cho;
                luc = game->baoNuoc().chu(cho);
                EXPECT_EQ(luc, game->choNgoi(cho).Ten + " ăn " + LoiNuoc::ten(*s.bai[0]));
            }
        }
        return cho >= 0;
    };
    choiDen(an, 3600.0, "a computer take");
    ASSERT_TRUE(game->baoNuoc().dangHien(cho));
    ASSERT_EQ(game->baoNuoc().chu(cho), luc);
    EXPECT_EQ(luc.rfind(game->choNgoi(cho).Ten + " ăn ", 0), 0u) << luc;

    // Beside that seat's plate: nearer to it than to any other.
    const Vec2 o = game->baoNuoc().dong(cho)->worldPosition();
    auto xa = [&](int i) {
        const Vec2 d = bien(i) - o;
        return std::hypot(d.x, d.y);
    };
    for (int i = 0; i < 4; ++i) {
        if (i != cho) {
            EXPECT_LT(xa(cho), xa(i)) << "the line of seat " << cho << " is nearer seat " << i;
        }
    }
    // Drawn: white letters on the line's dark plate, over where it stands.
    const auto* nen = game->baoNuoc().dong(cho)->findChild<platform::Sprite>("nen");
    ASSERT_NE(nen, nullptr);
    const Vec2 giua = nen->worldPosition();
    const Vec2 co = nen->size() - Vec2{16.0f, 8.0f};
    ve();
    luu("nuoc-di-bao.png");
    EXPECT_GT(demTrang(giua, co), 60) << "no text drawn at the line beside seat " << cho;

    // Hidden two seconds after the seat's last move (the table stopped: no move follows).
    game->stopAllSequences();
    game->cancelAll();
    game->baoNuoc().bao(cho, "Tri Huyện dưới");
    chay(BaoNuoc::THOI_GIAN - 0.1);
    EXPECT_TRUE(game->baoNuoc().dangHien(cho));
    chay(0.2);
    EXPECT_FALSE(game->baoNuoc().dangHien(cho));
    // With frames only at due tasks, as a window runs them on an idle table: the line's own
    // timer takes it away on time.
    auto& s = host.scheduler();
    game->baoNuoc().bao(cho, "Tri Huyện dưới");
    const double tu = s.now();
    while (game->baoNuoc().dangHien(cho)) {
        ASSERT_LT(s.now() - tu, BaoNuoc::THOI_GIAN + 0.01) << "the line stays up";
        ASSERT_GT(s.advanceToNext(60.0), 0.0) << "nothing wakes the table to hide the line";
        s.frame();
    }
    EXPECT_GE(s.now() - tu, BaoNuoc::THOI_GIAN - 1e-6);
    ve();
    EXPECT_LT(demTrang(giua, co), 30) << "the line is still drawn";
}

TEST_F(GameNuocDi, TheFrameAndTheCardOnOfferFollowTheTurn) {
    batDau();
    std::set<int> sang;
    int lanBaiMoi = 0;
    Bai* baiTruoc = nullptr;
    platform::Ref<Bai> truoc;
    bool daVe = false;
    const int van = game->soVan();
    while (game->soVan() == van && !game->daXongVan()) {
        chay(GameBan::KHUNG);
        const int phaiDi = ChiLuot::choPhaiDi(*game);
        ASSERT_EQ(game->chiLuot().choSang(), phaiDi);
        if (game->van.giaiDoan() == GiaiDoan::DangChoi) {
            ASSERT_EQ(phaiDi, game->van.dangDanh);
        } else if (game->van.giaiDoan() == GiaiDoan::NoTraCua) {
            ASSERT_EQ(phaiDi, game->van.dangChiu);
        }
        if (phaiDi >= 0) {
            sang.insert(phaiDi);
        }
        // The card on offer: lifted, outlined, the pointer towards the plate of the seat to act.
        Card* moi = game->van.baiBoc ? game->van.baiBoc : game->van.baiCuaTren;
        Bai* bai = moi && !game->isKetThucVan() ? game->viewCua(moi) : nullptr;
        ASSERT_EQ(game->chiLuot().baiMoi(), bai);
        if (bai != baiTruoc && truoc && !truoc->isEnabledButton()) {
            EXPECT_EQ(truoc->nenY(), Bai::BAI_CAO) << "a card no longer on offer stays lifted";
        }
        baiTruoc = bai;
        truoc = bai;
        if (!bai || phaiDi < 0) {
            continue;
        }
        ++lanBaiMoi;
        ASSERT_EQ(bai->nenY(), Bai::BAI_CAO_CHON);
        ASSERT_NE(game->chiLuot().vienBai(), nullptr);
        const platform::Label* mui = game->chiLuot().muiTen();
        ASSERT_TRUE(mui && mui->isShownInTree());
        const Vec2 toi = bien(phaiDi) - bai->sNen()->worldPosition();
        const float goc = std::atan2(toi.y, toi.x) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::remainder(mui->rotation() - goc, 360.0f), 0.0f, 1.0f);

        // Drawn once a computer seat is to act: its frame shown and gold, the others hidden.
        if (!daVe && phaiDi != 0) {
            daVe = true;
            ve();
            luu("nuoc-di-luot.png");
            for (int i = 0; i < 4; ++i) {
                const platform::Sprite* v = game->chiLuot().vien(i);
                ASSERT_NE(v, nullptr);
                // The band between the frame's top edge and the plate's.
                const Vec2 dinh = v->worldPosition() + Vec2{0.0f, v->size().y / 2.0f - 1.0f};
                EXPECT_EQ(v->isShownInTree(), i == phaiDi) << "seat " << i;
                if (i == phaiDi) {
                    EXPECT_TRUE(coVang(dinh, ChiLuot::VIEN - 2.0f)) << "seat " << i;
                }
            }
            // The outline stands out of the card's edge, in gold.
            const Vec2 canh = bai->sNen()->worldPosition() +
                              Vec2{0.0f, (Bai::KICH_THUOC.y / 2.0f + 3.0f) * bai->worldScale().y};
            EXPECT_TRUE(laVang(mau(canh))) << "no outline over the card on offer";
        }
    }
    EXPECT_EQ(sang, (std::set<int>{0, 1, 2, 3})) << "every seat's turn comes in a round";
    EXPECT_GT(lanBaiMoi, 0);
    EXPECT_TRUE(daVe);
}

TEST_F(GameNuocDi, EachSeatsRowsCarryTheColourOfItsPlate) {
    batDau();
    // Until every seat shows a discard and some seat has taken a pair.
    const auto day = [&] {
        bool an = false;
        for (int i = 0; i < 4; ++i) {
            if (game->choNgoi(i).LBDanh().empty()) {
                return false;
            }
            an = an || !game->choNgoi(i).lBaiAn.empty();
        }
        return an;
    };
    choiDen(day, 3600.0, "rows at every seat");
    ve();
    luu("nuoc-di-hang.png");
    const DauHang& d = game->dauHang();
    for (int i = 0; i < 4; ++i) {
        const ChoNgoi& cho = game->choNgoi(i);
        ASSERT_TRUE(d.bien(i) && d.danh(i) && d.an(i));
        EXPECT_EQ(d.danh(i)->colour(), d.bien(i)->colour());
        EXPECT_EQ(d.an(i)->colour(), d.bien(i)->colour());
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(d.bien(i)->colour(), d.bien(j)->colour()) << i << " and " << j;
        }
        // Under the row, as wide as its cards.
        const struct {
            const platform::Sprite* vach;
            std::vector<Bai*> bai;
        } hang[] = {
            {d.danh(i), cho.dsBaiDanh->ListBai()},
            {d.an(i), cho.dsBaiAn->danhSachDuoi().ListBai()},
        };
        for (const auto& h : hang) {
            EXPECT_EQ(h.vach->isShownInTree(), !h.bai.empty()) << "seat " << i;
            // In the bar's own frame, turned with the rows: every card's lower edge just above
            // it, within its length.
            for (const Bai* b : h.bai) {
                const Vec2 p = h.vach->toLocal(b->worldPosition());
                EXPECT_LE(std::abs(p.x), h.vach->size().x / 2.0f + 0.5f) << "seat " << i;
                EXPECT_GT(p.y, 0.0f) << "seat " << i;
                EXPECT_LT(p.y, 16.0f) << "seat " << i;
            }
        }
        // The plate's strip is drawn in the seat's colour (the rows' marks may lie under the
        // next row's cards where rows meet): nearer to it, on the cream of the card face the
        // bar is made of, than to any other seat's.
        const auto c = mau(d.bien(i)->worldPosition());
        const auto xa = [&c](platform::Colour m) {
            constexpr float KEM[] = {0.92f, 0.87f, 0.745f};
            return std::abs(c[0] - m.r * KEM[0] * 255.0f) + std::abs(c[1] - m.g * KEM[1] * 255.0f) +
                   std::abs(c[2] - m.b * KEM[2] * 255.0f);
        };
        const float cuaMinh = xa(DauHang::MAU[static_cast<std::size_t>(i)]);
        EXPECT_LT(cuaMinh, 45.0f) << "seat " << i;
        for (int j = 0; j < 4; ++j) {
            if (j != i) {
                EXPECT_LT(cuaMinh, xa(DauHang::MAU[static_cast<std::size_t>(j)])) << i << " " << j;
            }
        }
    }
}

TEST_F(GameNuocDi, TheLogListsTheRoundsMovesInOrderAndStartsEmptyEachRound) {
    batDau();
    // A round long enough to fill more than the log's window.
    while (true) {
        const int van = game->soVan();
        choDen([&] { return game->daXongVan() || game->soVan() != van; }, 7200.0, "the end");
        chay(0.1);
        if (suKien.size() > NhatKyVan::SO_DONG + 3) {
            break;
        }
        suKien.clear();
        game->batDauChoi();
    }
    const std::vector<NhatKyVan::Dong>& dong = game->nhatKy().cacDong();
    using L = SuKienVan::Loai;
    const std::map<L, std::string> dongTu = {{L::An, " ăn "},    {L::Danh, " đánh "},
                                             {L::Boc, " bốc"},   {L::Duoi, " dưới"},
                                             {L::Chiu, " chíu"}, {L::TraCua, " trả cửa"}};
    ASSERT_GE(dong.size(), suKien.size());
    for (std::size_t i = 0; i < suKien.size(); ++i) {
        const SuKienVan& s = suKien[i];
        const std::string dau = game->choNgoi(s.cho).Ten + dongTu.at(s.loai);
        EXPECT_EQ(dong[i].chu.rfind(dau, 0), 0u) << i << ": " << dong[i].chu;
        EXPECT_EQ(dong[i].bai.size(), s.bai.size()) << i << ": " << dong[i].chu;
    }
    // The round's end closes it: the winner's win or the drawn round.
    ASSERT_EQ(dong.size(), suKien.size() + 1);
    if (game->coNguoiThang()) {
        EXPECT_EQ(dong.back().chu, game->choNgoi(game->van.nguoiThang).Ten + " ù");
    } else {
        EXPECT_EQ(dong.back().chu, PhongChoi::VAN_HOA);
    }

    // Opened by its key and by its button, closed by either and by its own close button; over
    // the round-end panel too, which covers the menu.
    ASSERT_FALSE(game->nhatKy().isShown());
    scene.pressKey(NhatKyVan::PHIM);
    ASSERT_TRUE(game->nhatKy().isShown());
    EXPECT_EQ(game->nhatKy().dongCuoi(), static_cast<int>(dong.size())) << "shows the newest";
    chay(0.1);
    ve();
    luu("nuoc-di-nhat-ky.png");
    const platform::Node* khung = game->nhatKy().goc->findChild<platform::Node>("cacDong");
    ASSERT_NE(khung, nullptr);
    const auto* cuoi =
        khung->findChild<platform::Node>("dong" + std::to_string(game->nhatKy().dongCuoi() - 1));
    ASSERT_NE(cuoi, nullptr);
    const auto* chu = cuoi->findChild<platform::Label>("chu");
    ASSERT_NE(chu, nullptr);
    EXPECT_EQ(chu->text(), dong.back().chu);
    EXPECT_GT(demTrang(chu->worldPosition() + Vec2{80.0f, 0.0f}, {160.0f, 20.0f}), 40)
        << "the newest line is not drawn";
    game->nhatKy().cuon(-3);
    EXPECT_EQ(game->nhatKy().dongCuoi(), static_cast<int>(dong.size()) - 3);
    bam(game->nhatKy().btDong);
    game->ketThucVan().An();
    EXPECT_FALSE(game->nhatKy().isShown());
    bam(game->boCuc().btNhatKy);
    EXPECT_TRUE(game->nhatKy().isShown());
    bam(game->boCuc().btNhatKy);
    EXPECT_FALSE(game->nhatKy().isShown());

    // A new round starts a new log.
    game->batDauChoi();
    EXPECT_TRUE(game->nhatKy().cacDong().empty() || game->nhatKy().cacDong().size() < dong.size())
        << "the log of the last round is kept";
    suKien.clear();
    chay(30.0);
    ASSERT_FALSE(suKien.empty());
    EXPECT_EQ(game->nhatKy().cacDong().size(), suKien.size() + (game->daXongVan() ? 1 : 0));
}

TEST_F(GameNuocDi, TheHintMarksExactlyTheFanCardsThatMayTakeTheCardOnOffer) {
    batDau();
    auto* nguoi = dynamic_cast<NguoiChoi*>(&game->nguoiChoi());
    ASSERT_TRUE(nguoi && nguoi->dsBaiTay);
    // The hand cards the rules let the human take the card on offer with.
    const auto anDuoc = [&] {
        std::set<const Card*> ra;
        const Van& v = game->van;
        Card* moi = v.baiCuaTren ? v.baiCuaTren : v.baiBoc;
        for (const Card* c : v.cho[0].tay) {
            if (KiemTraAn::kiemTraAn(*moi, *c, v.cho[0].baiChoNgoi(), v.cho[3].hien,
                                     v.baiBoc != nullptr) == Loi::KHONG_LOI) {
                ra.insert(c);
            }
        }
        return ra;
    };
    const auto danhDau = [&] {
        std::set<const Card*> ra;
        for (const Bai* b : nguoi->dsBaiTay->ListBai()) {
            if (b->coGoiY()) {
                ra.insert(b->card());
            }
        }
        return ra;
    };
    // Offers to the human, some with a card to take them with: each marks exactly those.
    int coAn = 0;
    int lan = 0;
    while (coAn < 3 && lan++ < 40) {
        choiDen([&] { return game->van.mo(NuocDi::Loai::An); }, 3600.0, "an offer to the human");
        host.scheduler().frame();
        const std::set<const Card*> duoc = anDuoc();
        EXPECT_EQ(danhDau(), duoc);
        coAn += duoc.empty() ? 0 : 1;
        choiDen([&] { return !game->van.mo(NuocDi::Loai::An); }, 60.0, "the human's move");
        host.scheduler().frame();
        EXPECT_TRUE(danhDau().empty()) << "marks left with no card on offer";
        for (const Bai* b : nguoi->dsBaiAn->danhSachTren().ListBai()) {
            EXPECT_FALSE(b->coGoiY()) << "a taken card keeps its mark";
        }
        for (const Bai* b : nguoi->dsBaiAn->danhSachDuoi().ListBai()) {
            EXPECT_FALSE(b->coGoiY()) << "a taken card keeps its mark";
        }
    }
    ASSERT_GT(coAn, 0) << "no offer the human could take came";

    // Switched off in the settings panel during an offer: the marks go, and the next offers
    // mark nothing.
    choiDen([&] { return game->van.mo(NuocDi::Loai::An) && !anDuoc().empty(); }, 3600.0,
            "an offer the human can take");
    EXPECT_FALSE(danhDau().empty());
    game->onClickCaiDat();
    host.scheduler().frame();
    const platform::Button* hop = game->caiDat().chbGoiY.nut();
    ASSERT_NE(hop, nullptr);
    // The seventh row, under the six written ones, inside the panel.
    const auto cac = game->caiDat().cacHop();
    EXPECT_EQ(cac.back(), &game->caiDat().chbGoiY);
    EXPECT_LT(hop->worldPosition().y, cac[5]->nut()->worldPosition().y);
    EXPECT_GT(hop->worldPosition().y, game->caiDat().goc().worldPosition().y - CaiDat::CAO / 2.0f);
    ve();
    luu("nuoc-di-cai-dat.png");
    ASSERT_EQ(scene.buttonAt(hop->worldPosition()), hop);
    scene.tap(hop->worldPosition());
    EXPECT_EQ(host.store().getInt(HangSo::KEY_GOI_Y, 1), 0);
    game->caiDat().close();
    host.scheduler().frame();
    EXPECT_TRUE(danhDau().empty());
    for (int i = 0; i < 5; ++i) {
        choiDen([&] { return game->van.mo(NuocDi::Loai::An) && !anDuoc().empty(); }, 3600.0,
                "an offer the human can take");
        host.scheduler().frame();
        EXPECT_TRUE(danhDau().empty());
        choiDen([&] { return !game->van.mo(NuocDi::Loai::An); }, 60.0, "the human's move");
    }
}

} // namespace
} // namespace chan::test
