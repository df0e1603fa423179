// The screens as the host runs them: registered by name, the lobby opening the table, the back
// key leaving the table for the lobby and quitting from the lobby; in virtual time.

#include "QuangCaoThu.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/ManHinh.h"
#include "widgets/HangSo.h"

#include <gtest/gtest.h>

namespace chan::test {
namespace {

// Runs the registered screens on a headless host and moves its clock by hand with runFor and
// runUntil. The fixture registers the screens with an advert double and a recording link opener;
// tests then load a screen by name, send keys or taps, and look at the current screen and its node
// tree. A load is followed by a runFor, if only of 0 seconds, before the new screen is examined.
// ChoiLaiVanTest builds on this to open numbered deals from the lobby and compare the pictures
// they show.
class GameManHinhTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the addresses stored in `nguon` already
    // point to live objects owned by the fixture.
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
    // Four seconds is too long a gap, so the second press doesn't quit. It counts as a first press
    // again: the third, one second later, does quit.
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
    // The start button must be hidden at first, or runUntil would be satisfied at once without a
    // round being played.
    ASSERT_FALSE(batDau->isShownInTree());
    EXPECT_TRUE(host.runUntil([&] { return batDau->isShownInTree(); }, 900.0));
    EXPECT_TRUE(host.memoryLog().errors().empty())
        << ::testing::PrintToString(host.memoryLog().errors());
}

} // namespace
} // namespace chan::test

namespace chan::test {
namespace {

// The picture names of every sprite of a scene, in tree order: the same deal shows the same.
void veBan(const platform::Node& node, std::string& ra) {
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&node)) {
        ra += sprite->spriteName();
        // The separator keeps neighbouring names apart: "a" then "bc" differs from "ab" then "c".
        ra += ' ';
    }
    for (const platform::Node* con : node.children()) {
        veBan(*con, ra);
    }
}

class ChoiLaiVanTest : public GameManHinhTest {
protected:
    // Looked up at each call, so after choiLai has changed screens it gives the table's scene and
    // not the lobby's.
    platform::Scene& canh() { return *host.screens().screen()->scene(); }

    // From the lobby: "Chơi lại ván số", the number typed, Return; the table it opens.
    std::string choiLai(const std::string& so) {
        host.screens().load("MainMenu");
        host.runFor(0);
        const platform::Node* sanh = canh().root().findChild("SanhCho");
        const auto* nut = sanh ? sanh->findChild<platform::Button>("btChoiLai") : nullptr;
        if (!nut) {
            // ADD_FAILURE and a plain return, since the ASSERT macros return void and can't be
            // used in a function that returns a string.
            ADD_FAILURE() << "no replay button in the lobby";
            return {};
        }
        canh().tap(nut->worldPosition());
        for (char c : so) {
            // One key press per character: "4242" is sent as four presses.
            canh().pressKey(std::string(1, c));
        }
        canh().pressKey("Return");
        host.runFor(0);
        EXPECT_EQ(host.screens().current(), "PhongChoi");
        std::string ban;
        veBan(canh().root(), ban);
        return ban;
    }

    std::string soBan() {
        const auto* nhan = findLabel(canh().root(), "lblSoBan");
        return nhan ? nhan->text() : std::string();
    }
    // Depth-first search by name. A node with the right name that isn't a label ends the search of
    // its own branch with null, and the search goes on with its siblings.
    static const platform::Label* findLabel(const platform::Node& node, std::string_view ten) {
        if (node.name() == ten) {
            return dynamic_cast<const platform::Label*>(&node);
        }
        for (const platform::Node* con : node.children()) {
            if (const platform::Label* l = findLabel(*con, ten)) {
                return l;
            }
        }
        return nullptr;
    }
};

TEST_F(ChoiLaiVanTest, TheSameNumberDealsTheSameCardsAndAnotherNumberOthers) {
    const std::string lan1 = choiLai("4242");
    EXPECT_EQ(soBan(), "Ván số 4242");
    const std::string lan2 = choiLai("4242");
    const std::string khac = choiLai("4243");
    EXPECT_EQ(soBan(), "Ván số 4243");
    EXPECT_EQ(lan1, lan2);
    // Guards the equality above, which would also hold if veBan had found no sprites and both
    // strings were empty.
    EXPECT_NE(lan1, khac);
}

TEST_F(ChoiLaiVanTest, ALaterRoundOfTheTableSaysWhichItIs) {
    choiLai("4242");
    canh().pressKey("Ctrl+N");
    canh().pressKey("Return"); // yes: leave the round in progress for a new one
    host.runFor(0);
    EXPECT_EQ(soBan(), "Ván số 4242, ván thứ 2");
}

TEST_F(ChoiLaiVanTest, AnOrdinaryTableGetsANumberOfItsOwn) {
    host.screens().load("PhongChoi");
    host.runFor(0);
    const std::string so = soBan();
    // Checks the prefix alone, as the number of an ordinary table isn't known beforehand; the next
    // check only rules out 0.
    ASSERT_EQ(so.rfind("Ván số ", 0), 0u) << so;
    EXPECT_NE(so, "Ván số 0");
}

TEST_F(GameManHinhTest, F1OpensTheRulesAndBackClosesThemFirst) {
    for (const char* man : {"MainMenu", "PhongChoi"}) {
        host.screens().load(man);
        host.runFor(0);
        platform::Scene& scene = *host.screens().screen()->scene();
        ASSERT_TRUE(scene.pressKey("F1")) << man;
        const platform::Node* huongDan = nullptr;
        // Walks the tree with an explicit stack and stops at the first node of that name; whether
        // it is shown is checked separately.
        std::vector<const platform::Node*> moi = {&scene.root()};
        while (!moi.empty() && !huongDan) {
            const platform::Node* n = moi.back();
            moi.pop_back();
            if (n->name() == "HuongDan") {
                huongDan = n;
            }
            for (const platform::Node* c : n->children()) {
                moi.push_back(c);
            }
        }
        ASSERT_NE(huongDan, nullptr) << man;
        EXPECT_TRUE(huongDan->isShown()) << man;
        // A single press has to hide the rules and leave the screen as it was, in the lobby as
        // well as at the table.
        host.pressBack();
        EXPECT_FALSE(huongDan->isShown()) << man;
        EXPECT_EQ(host.screens().current(), man) << "back only closed the rules";
    }
}

} // namespace
} // namespace chan::test
