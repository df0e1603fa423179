// The screens as the host runs them: registered by name, the lobby opening the table, the back
// key leaving the table for the lobby and quitting from the lobby; in virtual time.

#include "QuangCaoThu.h"
#include "platform/Node.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/ManHinh.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::test {
namespace {

class GameManHinhTest : public ::testing::Test {
protected:
    GameManHinhTest() {
        NguonManHinh nguon;
        nguon.quangCao = &adverts;
        nguon.moLienKet = &lienKet;
        themManHinh(host.screens(), host.services(), nguon);
    }

    platform::HeadlessHost host;
    QuangCaoThu adverts;
    platform::RecordingUrlOpener lienKet;
};

TEST_F(GameManHinhTest, RegistersEveryScreen) {
    EXPECT_EQ(host.screens().names(), (std::vector<std::string>{"HuongDan", "MainMenu", "PhongChoi",
                                                                "ThongKe", "ThuNghiem"}));
}

TEST_F(GameManHinhTest, BackKeyLeavesTheTableThenQuits) {
    host.screens().load("MainMenu");
    host.runFor(0);
    ASSERT_EQ(host.screens().current(), "MainMenu");

    host.screens().load("PhongChoi");
    host.runFor(1.0);
    ASSERT_EQ(host.screens().current(), "PhongChoi");

    host.pressBack();
    host.runFor(1.0);
    host.pressBack();
    host.runFor(0);
    EXPECT_EQ(host.screens().current(), "MainMenu");

    host.pressBack();
    host.runFor(4.0);
    host.pressBack();
    EXPECT_FALSE(host.screens().quitRequested());
    host.runFor(1.0);
    host.pressBack();
    EXPECT_TRUE(host.screens().quitRequested());
}

TEST_F(GameManHinhTest, QuickPlayTablePlaysARoundToItsEnd) {
    // Quick play: the table moves for the human, so the round goes on with nobody at the keys.
    host.store().setInt(HangSo::KEY_NGHI_NHANH, 1);
    host.screens().load("PhongChoi");
    host.runFor(0);
    platform::Node* batDau =
        host.screens().screen()->scene()->root().findDescendant("cacNutBatDauGame");
    ASSERT_NE(batDau, nullptr);
    ASSERT_FALSE(batDau->isShownInTree());
    EXPECT_TRUE(host.runUntil([&] { return batDau->isShownInTree(); }, 900.0));
    EXPECT_TRUE(host.memoryLog().errors().empty())
        << ::testing::PrintToString(host.memoryLog().errors());
}

} // namespace
} // namespace chan::test
