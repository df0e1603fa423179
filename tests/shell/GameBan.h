#pragma once

// A table screen for the shell's tests: the real Game (three computer seats and the human seat)
// on the headless host's services, in a scene of its own for tap routing, with recording
// doubles for the adverts and the links. Time is virtual: the tests move the scheduler and run
// frames as a window host would.

#include "QuangCaoThu.h"
#include "platform/Button.h"
#include "platform/LocalLeaderboard.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/Game.h"
#include "shell/QuangCao.h"
#include "table/KichBanChia.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace chan::test {

class GameBan : public ::testing::Test {
protected:
    // Frames run at least this often while time moves.
    static constexpr double KHUNG = 0.05;

    GameBan() : GameBan(platform::HeadlessHost::Options{}) {}
    explicit GameBan(const platform::HeadlessHost::Options& options) : host(options) {
        scene.setScreenSize(BoCucBan::kichThuocCanh(options.width, options.height));
        // The lobby, as far as these tests need one: a name the table can leave for.
        host.screens().add(std::string(Game::SANH_CHO),
                           [] { return std::make_unique<platform::Screen>(); });
    }
    ~GameBan() override { game.reset(); }

    // The screen's creation step, then (unless told not to) the first round.
    void taoBan(bool moBan = true) {
        game = std::make_unique<Game>(host.services(),
                                      DichVuManHinh{quangCao, bangXepHang, lienKet, app, diaChi},
                                      randomBoBai, scene.root());
        scene.applyAnchors();
        if (moBan) {
            game->moBan();
            host.scheduler().frame();
        }
    }
    void taoBan(const KichBanChia& kb) {
        taoBan(false);
        game->datKichBanChia(kb);
        game->moBan();
        host.scheduler().frame();
    }

    // Moves virtual time by `giay` seconds with frames between events.
    void chay(double giay) {
        auto& s = host.scheduler();
        const double den = s.now() + giay;
        while (s.now() < den - 1e-9) {
            s.advanceToNext(std::min(KHUNG, den - s.now()));
            s.frame();
            scene.collectGarbage();
        }
    }

    // Runs until the condition holds; fails after `toiDa` seconds.
    template <class F> void choDen(F dieuKien, double toiDa, const char* gi) {
        auto& s = host.scheduler();
        const double den = s.now() + toiDa;
        while (!dieuKien()) {
            ASSERT_LT(s.now(), den) << gi << " never came\n" << game->inBan();
            s.advanceToNext(KHUNG);
            s.frame();
            scene.collectGarbage();
        }
    }

    static bool hien(const platform::Ref<platform::Button>& nut) {
        return nut && nut->isShownInTree();
    }

    // Presses a button as the player does: a tap where it is drawn, routed by the scene.
    void bam(const platform::Ref<platform::Button>& nut) {
        ASSERT_TRUE(hien(nut)) << "pressing a hidden button " << (nut ? nut->name() : "");
        const platform::Vec2 p = nut->worldPosition();
        ASSERT_EQ(scene.buttonAt(p), nut.get()) << "something covers " << nut->name();
        scene.tap(p);
    }

    std::string toast() const {
        return game->thongBao->isShown() ? game->thongBao->text() : std::string();
    }

    // The table screen left for the lobby (the change is made as the host makes it).
    bool daVeSanhCho() {
        host.screens().applyPending();
        return host.screens().current() == Game::SANH_CHO;
    }

    platform::HeadlessHost host;
    QuangCaoThu adverts;
    QuangCao quangCao{adverts, host.log()};
    platform::LocalLeaderboard bangXepHang{host.store(), host.log()};
    platform::RecordingUrlOpener lienKet;
    ThongTinApp app;
    // The menu's addresses, as a settings file would give them.
    LienKet diaChi = [] {
        LienKet l;
        l.emailGopY = "gop-y@example.invalid";
        l.trangCuaHang = "https://example.invalid/cua-hang";
        l.trangMangXaHoi = "https://example.invalid/trang";
        return l;
    }();
    platform::Rng randomBoBai{42};
    platform::Scene scene;
    std::unique_ptr<Game> game;
};

} // namespace chan::test
