// The lobby: the sound option applied, the top banner, the play button, the double press that
// quits.

#include "shell/SanhCho.h"

#include "QuangCaoThu.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/QuangCao.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>
#include <optional>

namespace chan::test {
namespace {

class SanhChoTest : public ::testing::Test {
protected:
    SanhChoTest() {
        host.screens().add(std::string(SanhCho::PHONG_CHOI),
                           [] { return std::make_unique<platform::Screen>(); });
    }

    void mo() {
        sanhCho.emplace(host.services(), quangCao, scene.root());
        sanhCho->batDau();
    }

    void bamThoat() {
        const platform::Vec2 p = sanhCho->btThoat->worldPosition();
        ASSERT_EQ(scene.buttonAt(p), sanhCho->btThoat.get());
        scene.tap(p);
    }

    std::string toast() const {
        return sanhCho->thongBao->isShown() ? sanhCho->thongBao->text() : std::string();
    }

    platform::HeadlessHost host;
    QuangCaoThu adverts;
    QuangCao quangCao{adverts, host.log()};
    platform::Scene scene;
    std::optional<SanhCho> sanhCho;
};

struct HaiLanBam {
    double cach;
    bool thoat;
};

class SanhChoThoatTest : public SanhChoTest, public ::testing::WithParamInterface<HaiLanBam> {};

TEST_P(SanhChoThoatTest, ExitPressedTwiceQuitsOnlyWhileArmed) {
    mo();
    bamThoat();
    EXPECT_EQ(toast(), SanhCho::NHAN_LAI_DE_THOAT);
    EXPECT_FALSE(host.screens().quitRequested());

    host.scheduler().advance(GetParam().cach);
    bamThoat();
    EXPECT_EQ(host.screens().quitRequested(), GetParam().thoat);
    if (!GetParam().thoat) {
        EXPECT_EQ(toast(), SanhCho::NHAN_LAI_DE_THOAT);
    }
}

INSTANTIATE_TEST_SUITE_P(Cach, SanhChoThoatTest,
                         ::testing::Values(HaiLanBam{1.0, true}, HaiLanBam{2.0, true},
                                           HaiLanBam{3.5, false}, HaiLanBam{4.0, false}));

TEST_F(SanhChoTest, ToastLastsTwoSeconds) {
    mo();
    sanhCho->onClickThoat();
    host.scheduler().advance(1.9);
    EXPECT_EQ(toast(), SanhCho::NHAN_LAI_DE_THOAT);
    host.scheduler().advance(0.2);
    EXPECT_EQ(toast(), "");
}

struct Tieng {
    std::optional<int> luu;
    float amLuong;
};

class SanhChoTiengTest : public SanhChoTest, public ::testing::WithParamInterface<Tieng> {};

TEST_P(SanhChoTiengTest, OpeningAppliesTheStoredSoundOption) {
    host.sound().setVolume(0.5f); // whatever the last screen left
    if (GetParam().luu) {
        host.store().setInt(HangSo::KEY_TIENG, *GetParam().luu);
    }
    mo();
    EXPECT_EQ(host.sound().volume(), GetParam().amLuong);
}

INSTANTIATE_TEST_SUITE_P(Tieng, SanhChoTiengTest,
                         ::testing::Values(Tieng{{}, 1.0f}, Tieng{1, 1.0f}, Tieng{0, 0.0f},
                                           // Only 1 is on.
                                           Tieng{5, 0.0f}));

TEST_F(SanhChoTest, OpensWithATopBanner) {
    mo();
    EXPECT_EQ(adverts.bannerRequests, 1);
    EXPECT_EQ(adverts.bannerPlace, platform::Adverts::BannerPlace::Top);
    EXPECT_EQ(adverts.bannerShows, 1);
}

TEST_F(SanhChoTest, PlayButtonHidesTheBannerAndOpensTheTable) {
    mo();
    const platform::Vec2 p = sanhCho->btChoi->worldPosition();
    ASSERT_EQ(scene.buttonAt(p), sanhCho->btChoi.get());
    scene.tap(p);
    EXPECT_EQ(adverts.bannerHides, 1);
    host.screens().applyPending();
    EXPECT_EQ(host.screens().current(), SanhCho::PHONG_CHOI);
}

TEST_F(SanhChoTest, ShowsTheHumansStoredScore) {
    host.store().setInt(HangSo::KEY_DIEM_NGUOI_CHOI, 42);
    mo();
    EXPECT_EQ(sanhCho->lblDiem->text(), "Điểm của bạn: 42");
}

} // namespace
} // namespace chan::test

namespace chan::test {
namespace {

// Back closes what is open over the lobby, one thing a press, before it arms the exit.
TEST_F(SanhChoTest, BackClosesTheOpenPlatesBeforeArmingTheExit) {
    mo();
    sanhCho->onClickHuongDan();
    sanhCho->onClickThongKe();
    sanhCho->onClickChoiLai();
    sanhCho->onBack();
    EXPECT_FALSE(sanhCho->nhapSoBan().isShown());
    EXPECT_TRUE(sanhCho->bangThongKe().isShown());
    sanhCho->onBack();
    EXPECT_FALSE(sanhCho->bangThongKe().isShown());
    EXPECT_TRUE(sanhCho->huongDan().isShown());
    sanhCho->onBack();
    EXPECT_FALSE(sanhCho->huongDan().isShown());
    EXPECT_FALSE(sanhCho->bThoat);
    sanhCho->onBack();
    EXPECT_TRUE(sanhCho->bThoat);
    EXPECT_EQ(toast(), SanhCho::NHAN_LAI_DE_THOAT);
}

// Every button the lobby adds is pressable where it is drawn.
TEST_F(SanhChoTest, TheNewButtonsAreTappable) {
    mo();
    for (platform::Button* nut :
         {sanhCho->btHuongDan.get(), sanhCho->btThongKe.get(), sanhCho->btChoiLai.get()}) {
        ASSERT_NE(nut, nullptr);
        EXPECT_EQ(scene.buttonAt(nut->worldPosition()), nut) << nut->name();
    }
    scene.tap(sanhCho->btChoiLai->worldPosition());
    EXPECT_TRUE(sanhCho->nhapSoBan().isShown());
    scene.pressKey("7");
    scene.pressKey("Return");
    host.runFor(0);
    EXPECT_EQ(host.screens().current(), SanhCho::PHONG_CHOI);
}

} // namespace
} // namespace chan::test
