#include "platform/Scene.h"

#include "platform/Anchor.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/TextureWidget.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Anchor;
using platform::Button;
using platform::Colour;
using platform::Label;
using platform::Node;
using platform::Ref;
using platform::Scene;
using platform::Sprite;
using platform::TextureWidget;
using platform::Vec2;

Button& addButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, int depth) {
    Button& button = parent.addChild<Button>(name);
    button.setPosition(at);
    button.setTouchSize(size);
    button.setDepth(depth);
    return button;
}

std::string nameAt(const Scene& scene, Vec2 point) {
    const Button* button = scene.buttonAt(point);
    return button ? button->name() : "";
}

// Two overlapping buttons and a panel, varied case by case.
class TapRouting : public testing::Test {
protected:
    Scene scene;
    Node& panel = scene.root().addChild<Node>("panel");
    Button& low = addButton(scene.root(), "low", {0, 0}, {200, 100}, 1);
    Button& high = addButton(panel, "high", {50, 0}, {100, 100}, 5);
};

TEST_F(TapRouting, TheHighestDepthWinsWhereButtonsOverlap) {
    EXPECT_EQ(nameAt(scene, {60, 10}), "high");
    EXPECT_EQ(nameAt(scene, {-60, 10}), "low"); // only low covers it
    EXPECT_EQ(nameAt(scene, {0, 80}), "");      // nothing there
    // Depth decides, not tree order.
    low.setDepth(9);
    EXPECT_EQ(nameAt(scene, {60, 10}), "low");
}

TEST_F(TapRouting, EqualDepthsGoToTheOneDrawnLater) {
    high.setDepth(1); // drawn after low: the panel's subtree comes first, then low
    EXPECT_EQ(nameAt(scene, {60, 10}), "low");
    scene.root().adopt(panel); // now the panel is drawn last
    EXPECT_EQ(nameAt(scene, {60, 10}), "high");
}

TEST_F(TapRouting, DisabledAndHiddenButtonsLetTheTapThrough) {
    high.setEnabled(false);
    EXPECT_EQ(nameAt(scene, {60, 10}), "low");
    high.setEnabled(true);
    panel.hide(); // hidden by a parent
    EXPECT_EQ(nameAt(scene, {60, 10}), "low");
    panel.show();
    high.hide();
    EXPECT_EQ(nameAt(scene, {60, 10}), "low");
}

TEST_F(TapRouting, TouchAreaTurnsAndScalesWithTheButton) {
    struct Case {
        const char* what;
        float rotation;
        float panelScale;
        Vec2 point;
        const char* expected;
    };
    // high is 100 x 100 at (50, 0), inside the panel; make it a thin bar to see rotation.
    high.setTouchSize(200, 20);
    const Case cases[] = {
        {"flat bar, along it", 0, 1, {140, 0}, "high"},
        {"flat bar, above it", 0, 1, {50, 40}, "low"},
        {"upright bar, beyond low's top", 90, 1, {50, 90}, "high"},
        {"upright bar, where its flat end was", 90, 1, {140, 0}, ""},
        {"upright bar, beside it", 90, 1, {80, 0}, "low"},
        {"diagonal bar, on the diagonal", 45, 1, {50 + 60, 60}, "high"},
        {"diagonal bar, off the diagonal", 45, 1, {50 + 40, -40}, "low"},
        {"panel doubled, past the unscaled end", 0, 2, {100 + 190, 0}, "high"},
        {"panel halved, short of the end", 0, 0.5f, {25 + 60, 0}, "low"},
        {"panel shrunk to nothing", 0, 0, {0, 0}, "low"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        high.setRotation(test.rotation);
        panel.setScale(test.panelScale);
        EXPECT_EQ(nameAt(scene, test.point), test.expected);
    }
}

TEST_F(TapRouting, TouchAreaDefaultsToTheSpriteSize) {
    high.clearTouchSize();
    high.setSize(20, 20);
    EXPECT_EQ(nameAt(scene, {75, 0}), "low");
    EXPECT_EQ(nameAt(scene, {55, 5}), "high");
}

TEST_F(TapRouting, TapRunsTheHandlerOfTheTopmostOnly) {
    std::vector<std::string> clicks;
    low.setOnClick([&] { clicks.push_back("low"); });
    high.setOnClick([&] { clicks.push_back("high"); });
    EXPECT_TRUE(scene.tap({60, 0}));
    EXPECT_TRUE(scene.tap({-60, 0}));
    EXPECT_FALSE(scene.tap({0, 300}));
    high.setEnabled(false);
    EXPECT_FALSE(high.click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low"}));
}

TEST_F(TapRouting, AButtonWithoutHandlerShieldsWhatLiesBelow) {
    bool lowClicked = false;
    low.setOnClick([&] { lowClicked = true; });
    EXPECT_TRUE(scene.tap({60, 0}));
    EXPECT_FALSE(lowClicked);
}

TEST_F(TapRouting, HandlerMayDestroyItsButtonAndItsParent) {
    Ref<Button> highRef(high);
    Ref<Node> panelRef(panel);
    int runs = 0;
    high.setOnClick([&, captured = std::string("kept")] {
        ++runs;
        panel.destroy(); // takes the running button with it
        // The handler's own state and the button stay valid until the tap returns.
        EXPECT_EQ(captured, "kept");
        EXPECT_EQ(high.name(), "high");
        high.setDepth(3); // harmless on a destroyed node
    });
    EXPECT_TRUE(scene.tap({60, 0}));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(highRef);
    EXPECT_FALSE(panelRef);
    EXPECT_EQ(scene.pendingDestroyed(), 0u); // freed at the end of the tap
    EXPECT_EQ(nameAt(scene, {60, 0}), "low");
}

TEST_F(TapRouting, HandlerMayReplaceItself) {
    std::vector<int> calls;
    high.setOnClick([&] {
        high.setOnClick([&] { calls.push_back(2); });
        calls.push_back(1); // runs after its own std::function was replaced
    });
    scene.tap({60, 0});
    scene.tap({60, 0});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(TapRouting, KeysPressTheTopmostEnabledShownButtonBoundToThem) {
    std::vector<std::string> clicks;
    low.setOnClick([&] { clicks.push_back("low"); });
    high.setOnClick([&] { clicks.push_back("high"); });
    low.setKey("Space");
    high.setKey("Space");
    EXPECT_TRUE(scene.pressKey("Space"));
    panel.hide();
    EXPECT_TRUE(scene.pressKey("Space"));
    low.setEnabled(false);
    EXPECT_FALSE(scene.pressKey("Space"));
    EXPECT_FALSE(scene.pressKey("")); // an empty name binds nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low"}));
}

// A shortcut runs only when no shown, enabled button takes its key, and can be removed.
TEST_F(TapRouting, ShortcutsActWhenNoButtonTakesTheKey) {
    std::vector<std::string> calls;
    high.setOnClick([&] { calls.push_back("button"); });
    high.setKey("F1");
    scene.setShortcut("F1", [&] { calls.push_back("shortcut F1"); });
    scene.setShortcut("Ctrl+Q", [&] { calls.push_back("shortcut Ctrl+Q"); });
    EXPECT_TRUE(scene.pressKey("F1"));
    panel.hide();
    EXPECT_TRUE(scene.pressKey("F1"));
    EXPECT_TRUE(scene.pressKey("Ctrl+Q"));
    scene.setShortcut("Ctrl+Q", {});
    EXPECT_FALSE(scene.pressKey("Ctrl+Q"));
    EXPECT_FALSE(scene.pressKey("Q"));
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "shortcut F1", "shortcut Ctrl+Q"}));
}

// Each setter bumps the revision on a real change and leaves it alone on the same value.
TEST(SceneRevisionTest, ChangesOnlyOnRealChange) {
    struct Case {
        const char* what;
        std::function<void(Node& panel, Sprite&, Label&, Button&, TextureWidget&)> change;
    };
    const Case cases[] = {
        {"position",
         [](Node& p, Sprite&, Label&, Button&, TextureWidget&) { p.setPosition(3, 4); }},
        {"scale", [](Node& p, Sprite&, Label&, Button&, TextureWidget&) { p.setScale(0.7f); }},
        {"rotation",
         [](Node& p, Sprite&, Label&, Button&, TextureWidget&) { p.setRotation(12.5f); }},
        {"hidden", [](Node& p, Sprite&, Label&, Button&, TextureWidget&) { p.hide(); }},
        {"sprite name",
         [](Node&, Sprite& s, Label&, Button&, TextureWidget&) { s.setSpriteName("9-van"); }},
        {"depth", [](Node&, Sprite& s, Label&, Button&, TextureWidget&) { s.setDepth(106); }},
        {"fill", [](Node&, Sprite& s, Label&, Button&, TextureWidget&) { s.setFillAmount(0.25f); }},
        {"fill NaN",
         [](Node&, Sprite& s, Label&, Button&, TextureWidget&) {
             s.setFillAmount(std::numeric_limits<float>::quiet_NaN());
         }},
        {"fill kind", [](Node&, Sprite& s, Label&, Button&,
                         TextureWidget&) { s.setFill(Sprite::Fill::Radial); }},
        {"size", [](Node&, Sprite& s, Label&, Button&, TextureWidget&) { s.setSize(80, 120); }},
        {"alpha", [](Node&, Sprite& s, Label&, Button&, TextureWidget&) { s.setAlpha(0.5f); }},
        {"colour", [](Node&, Sprite& s, Label&, Button&,
                      TextureWidget&) { s.setColour(Colour::rgb(0xFF0000)); }},
        {"text", [](Node&, Sprite&, Label& l, Button&, TextureWidget&) { l.setText("Ù rồi!"); }},
        {"font size", [](Node&, Sprite&, Label& l, Button&, TextureWidget&) { l.setFontSize(40); }},
        {"alignment", [](Node&, Sprite&, Label& l, Button&,
                         TextureWidget&) { l.setAlignment(Label::Alignment::Left); }},
        {"enabled", [](Node&, Sprite&, Label&, Button& b, TextureWidget&) { b.setEnabled(false); }},
        {"image",
         [](Node&, Sprite&, Label&, Button&, TextureWidget& t) { t.setImage("tile.png"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Scene scene;
        Node& panel = scene.root().addChild<Node>("panel");
        Sprite& sprite = panel.addChild<Sprite>("sprite");
        Label& label = panel.addChild<Label>("label");
        Button& button = panel.addChild<Button>("button");
        TextureWidget& texture = panel.addChild<TextureWidget>("texture");

        const auto before = scene.revision();
        test.change(panel, sprite, label, button, texture);
        const auto after = scene.revision();
        EXPECT_NE(after, before);
        test.change(panel, sprite, label, button, texture); // the same value again
        EXPECT_EQ(scene.revision(), after);
    }
}

TEST(SceneRevisionTest, StructureChangesBumpAndUnseenOnesDoNot) {
    Scene scene;
    Node& row = scene.root().addChild<Node>("row");
    Node& other = scene.root().addChild<Node>("other");
    Button& button = row.addChild<Button>("button");

    auto bumps = [&](const std::function<void()>& action) {
        const auto before = scene.revision();
        action();
        return scene.revision() != before;
    };
    EXPECT_TRUE(bumps([&] { row.addChild<Sprite>("new"); }));
    EXPECT_TRUE(bumps([&] { other.adopt(button); }));
    EXPECT_TRUE(bumps([&] { row.findChild("new")->destroy(); }));
    EXPECT_FALSE(bumps([&] { scene.collectGarbage(); }));
    EXPECT_FALSE(bumps([&] { row.setName("renamed"); }));
    EXPECT_FALSE(bumps([&] { button.setOnClick([] {}); }));
    EXPECT_FALSE(bumps([&] { button.setKey("B"); }));
    EXPECT_FALSE(bumps([&] { (void)scene.tap({500, 300}); }));
}

TEST(SceneScreenTest, RejectsSizesWithoutArea) {
    const Vec2 bad[] = {
        {0, 720}, {1280, -1}, {std::nanf(""), 720}, {std::numeric_limits<float>::infinity(), 720}};
    for (const Vec2 size : bad) {
        Scene scene;
        EXPECT_THROW(scene.setScreenSize(size), std::invalid_argument);
        EXPECT_EQ(scene.screenSize(), Vec2(Scene::DEFAULT_WIDTH, Scene::DEFAULT_HEIGHT));
    }
}

TEST(SceneScreenTest, NewScreenSizeReappliesAnchorsAndBumpsOnlyOnChange) {
    Scene scene;
    Anchor& side = scene.root().addChild<Node>("layout").addChild<Anchor>("leftBai");
    side.setSize({200, 100});
    side.setEdge(Anchor::Side::Left, 0, 140);
    scene.setScreenSize({1600, 720});
    EXPECT_FLOAT_EQ(side.position().x, -800 + 140 + 100);
    const auto revision = scene.revision();
    scene.setScreenSize({1600, 720});
    EXPECT_EQ(scene.revision(), revision);
    EXPECT_EQ(scene.screenRect().left(), -800);
    EXPECT_EQ(scene.screenRect().top(), 360);
}

} // namespace

namespace {

// A mouse on the two buttons: where it is pressed and released, and what clicked.
TEST_F(TapRouting, AButtonClicksOnAReleaseInsideItAndAReleaseElsewhereCancels) {
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"press and release on high", {60, 0}, {70, 10}, {"high"}},
        {"press and release on low", {-60, 0}, {-90, 0}, {"low"}},
        {"released beside every button", {60, 0}, {0, 300}, {}},
        {"released on the other button", {60, 0}, {-60, 0}, {}},
        {"pressed on nothing, released on high", {0, 300}, {60, 0}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::string> clicks;
        low.setOnClick([&] { clicks.push_back("low"); });
        high.setOnClick([&] { clicks.push_back("high"); });
        scene.pointerPressed(test.press);
        EXPECT_TRUE(clicks.empty()) << "a press alone clicks nothing";
        EXPECT_EQ(scene.pointerReleased(test.release), !test.clicks.empty());
        EXPECT_EQ(clicks, test.clicks);
        EXPECT_EQ(scene.pressedButton(), nullptr);
        EXPECT_EQ(high.look(),
                  high.touchContains(test.release) ? Button::Look::Hovered : Button::Look::Normal);
    }
}

TEST_F(TapRouting, ThePointerShowsHoverAndPressedLooks) {
    using Look = Button::Look;
    scene.pointerMoved({60, 0});
    EXPECT_EQ(high.look(), Look::Hovered);
    scene.pointerMoved({-60, 0});
    EXPECT_EQ(high.look(), Look::Normal);
    EXPECT_EQ(low.look(), Look::Hovered);
    scene.pointerPressed({-60, 0});
    EXPECT_EQ(low.look(), Look::Pressed);
    // Held down and dragged: pressed only while over it, and nothing else lights up.
    scene.pointerMoved({60, 0});
    EXPECT_EQ(low.look(), Look::Normal);
    EXPECT_EQ(high.look(), Look::Normal);
    scene.pointerMoved({-70, 0});
    EXPECT_EQ(low.look(), Look::Pressed);
    scene.pointerReleased({-70, 0});
    EXPECT_EQ(low.look(), Look::Hovered);
    // A disabled button is not lit; the look shades what is drawn, never the game's colour.
    high.setEnabled(false);
    scene.pointerMoved({60, 0});
    EXPECT_EQ(high.look(), Look::Normal);
    EXPECT_EQ(low.look(), Look::Hovered);
    low.setColour(platform::Colour::rgb(0xFF8000));
    EXPECT_EQ(low.colour(), platform::Colour::rgb(0xFF8000));
    EXPECT_FLOAT_EQ(low.drawnColour().r, Button::SHADE_HOVERED);
    EXPECT_FLOAT_EQ(low.drawnColour().b, 0.0f);
    scene.pointerMoved({0, 300});
    EXPECT_EQ(low.drawnColour(), low.colour());
}

TEST_F(TapRouting, TheLooksFollowTheSceneUnderAStillMouse) {
    using Look = Button::Look;
    scene.refreshPointer(); // no mouse yet: nothing lights up
    EXPECT_EQ(high.look(), Look::Normal);
    scene.pointerMoved({60, 0});
    panel.hide();
    scene.refreshPointer();
    EXPECT_EQ(high.look(), Look::Normal) << "a hidden button keeps no look";
    EXPECT_EQ(low.look(), Look::Hovered);
    scene.pointerLeft();
    EXPECT_EQ(low.look(), Look::Normal);
    scene.refreshPointer();
    EXPECT_EQ(low.look(), Look::Normal);
}

TEST_F(TapRouting, APressedButtonDestroyedBeforeTheReleaseClicksNothing) {
    int clicks = 0;
    high.setOnClick([&] { ++clicks; });
    scene.pointerPressed({60, 0});
    panel.destroy();
    EXPECT_FALSE(scene.pointerReleased({60, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapRouting, TheWheelPressesScrollButtonsButNoShortcut) {
    std::vector<std::string> calls;
    scene.setShortcut("Up", [&] { calls.push_back("shortcut"); });
    EXPECT_FALSE(scene.scroll(true));
    high.setKey("Up");
    high.setOnClick([&] { calls.push_back("up"); });
    low.setKey("Down");
    low.setOnClick([&] { calls.push_back("down"); });
    EXPECT_TRUE(scene.scroll(true));
    EXPECT_TRUE(scene.scroll(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down"}));
}

} // namespace
