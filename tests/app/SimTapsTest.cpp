// What the simulated players can reach on the screen: a tap point found where the scene routes
// a tap, so a covered or off-screen button is found, never pressed anyway; and the random
// human's choices among what is shown.

#include "app/SimTaps.h"

#include "app/SimMonkey.h"
#include "platform/Button.h"
#include "platform/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using chan::SimMonkey;
using chan::SimTaps;

platform::Button& button(platform::Scene& scene, const char* name, platform::Vec2 at,
                         platform::Vec2 size, int depth) {
    auto& b = scene.root().addChild<platform::Button>(name);
    b.setPosition(at);
    b.setTouchSize(size);
    b.setDepth(depth);
    return b;
}

TEST(SimTaps, ATapPointIsFoundWhereverSomeOfTheButtonShows) {
    struct Ca {
        const char* ten;
        platform::Vec2 coverAt;
        platform::Vec2 coverSize;
        bool reachable;
    };
    const Ca cac[] = {
        {"nothing over it", {500.0f, 300.0f}, {10.0f, 10.0f}, true},
        // A card of a fan: only a strip of its left edge shows.
        {"its centre covered", {15.0f, 0.0f}, {100.0f, 60.0f}, true},
        {"covered whole", {0.0f, 0.0f}, {120.0f, 60.0f}, false},
    };
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        platform::Scene scene;
        platform::Button& target = button(scene, "target", {}, {100.0f, 50.0f}, 1);
        const platform::Button& cover = button(scene, "cover", ca.coverAt, ca.coverSize, 2);
        const auto at = SimTaps::tapPoint(scene, target);
        ASSERT_EQ(at.has_value(), ca.reachable);
        if (at) {
            EXPECT_EQ(scene.buttonAt(*at), &target);
        }
        EXPECT_TRUE(SimTaps::tapPoint(scene, cover).has_value()) << "the cover is on top";
    }
}

TEST(SimTaps, HiddenDisabledAndOffScreenButtonsAreOutOfReach) {
    platform::Scene scene;
    platform::Button& hidden = button(scene, "hidden", {}, {50.0f, 50.0f}, 0);
    hidden.hide();
    platform::Button& disabled = button(scene, "disabled", {200.0f, 0.0f}, {50.0f, 50.0f}, 0);
    disabled.setEnabled(false);
    platform::Button& away = button(scene, "away", {2000.0f, 0.0f}, {50.0f, 50.0f}, 0);
    platform::Button& shown = button(scene, "shown", {-200.0f, 0.0f}, {50.0f, 50.0f}, 0);
    for (const platform::Button* b : {&hidden, &disabled, &away}) {
        EXPECT_FALSE(SimTaps::tapPoint(scene, *b).has_value()) << b->name();
    }
    const std::vector<platform::Button*> all = SimTaps::shownButtons(scene.root());
    EXPECT_EQ(all, (std::vector<platform::Button*>{&away, &shown}));
}

TEST(SimMonkey, ChoosesOnlyWhatIsWithinReachAndNeverTheBackKeyWhenItWouldLeave) {
    using Kind = SimMonkey::Kind;
    const std::vector<Kind> kinds = {Kind::Move, Kind::Move,  Kind::Card,
                                     Kind::Card, Kind::Other, Kind::Rare};
    // The second move button and the first card are covered.
    const auto reachable = [](std::size_t i) { return i != 1 && i != 2; };
    SimMonkey monkey(7, false);
    std::set<std::size_t> chosen;
    for (int n = 0; n < 5000; ++n) {
        for (const std::size_t i : monkey.choose(kinds, false, SimMonkey::NO_PANEL, reachable)) {
            ASSERT_NE(i, SimMonkey::BACK);
            ASSERT_TRUE(reachable(i)) << i;
            chosen.insert(i);
        }
        const double gap = monkey.nextGap();
        ASSERT_GE(gap, SimMonkey::GAP_MIN_MS / 1000.0);
        ASSERT_LE(gap, SimMonkey::GAP_MAX_MS / 1000.0);
    }
    EXPECT_EQ(chosen, (std::set<std::size_t>{0, 3, 4, 5}));
}

TEST(SimMonkey, WithAPanelOpenOrNothingToMoveWithItPressesSomethingElse) {
    using Kind = SimMonkey::Kind;
    // Targets: a card, a move button, a menu button, the panel's close button.
    const std::vector<Kind> kinds = {Kind::Card, Kind::Move, Kind::Other, Kind::Other};
    struct Ca {
        const char* ten;
        std::set<std::size_t> reach;
        std::size_t close;
        int closes; // out of 200 actions, at least
    };
    const Ca cac[] = {
        // A panel nobody named, over the move buttons or over the fan: something else each time.
        {"over the move buttons", {0, 2, 3}, SimMonkey::NO_PANEL, 60},
        {"over the fan", {1, 2, 3}, SimMonkey::NO_PANEL, 60},
        // An open panel: mostly its close button, although the ends of the fan and the move
        // buttons stick out of it.
        {"an open panel", {0, 1, 2, 3}, 3, 130},
    };
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        const auto reachable = [&](std::size_t i) { return ca.reach.count(i) > 0; };
        SimMonkey monkey(8, true);
        int closed = 0;
        int moved = 0;
        for (int n = 0; n < 200; ++n) {
            const std::vector<std::size_t> taps = monkey.choose(kinds, true, ca.close, reachable);
            closed += !taps.empty() && taps.front() == 3;
            moved += std::count(taps.begin(), taps.end(), std::size_t{1});
        }
        EXPECT_GT(closed, ca.closes);
        EXPECT_EQ(moved, 0) << "no move while a panel is open";
    }
}

TEST(SimMonkey, RaisesCardsByTheKeyboardToo) {
    using Kind = SimMonkey::Kind;
    // Targets: a card, a move button, Left, Right, Up.
    const std::vector<Kind> kinds = {Kind::Card, Kind::Move, Kind::FanMove, Kind::FanMove,
                                     Kind::FanRaise};
    const auto reachable = [](std::size_t) { return true; };
    SimMonkey monkey(9, false);
    int byKeys = 0;
    std::set<std::size_t> moved;
    for (int n = 0; n < 2000; ++n) {
        const std::vector<std::size_t> taps =
            monkey.choose(kinds, false, SimMonkey::NO_PANEL, reachable);
        const auto raise = std::find(taps.begin(), taps.end(), std::size_t{4});
        if (raise == taps.end()) {
            ASSERT_EQ(std::count(taps.begin(), taps.end(), std::size_t{2}) +
                          std::count(taps.begin(), taps.end(), std::size_t{3}),
                      0)
                << "the focus moves only on the way to raising a card";
            continue;
        }
        ++byKeys;
        // The focus moves a few steps, then the raise, then the move button.
        ASSERT_LE(raise - taps.begin(), SimMonkey::FAN_STEPS_MAX);
        moved.insert(taps.begin(), raise);
        ASSERT_EQ(std::count(taps.begin(), taps.end(), std::size_t{0}), 0) << "no tap as well";
        ASSERT_EQ(taps.back(), 1u);
    }
    EXPECT_GT(byKeys, 100);
    EXPECT_EQ(moved, (std::set<std::size_t>{2, 3}));
}

TEST(SimMonkey, PressesTheBackKeyToCloseAPanelOnlyWhereItCloses) {
    using Kind = SimMonkey::Kind;
    const std::vector<Kind> kinds = {Kind::Card, Kind::Move, Kind::Other};
    const auto reachable = [](std::size_t) { return true; };
    for (const bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "back closes the panel" : "back would count toward leaving");
        SimMonkey monkey(10, false);
        int backs = 0;
        for (int n = 0; n < 1000; ++n) {
            const std::vector<std::size_t> taps = monkey.choose(kinds, false, 2, reachable, closes);
            backs += static_cast<int>(std::count(taps.begin(), taps.end(), SimMonkey::BACK));
        }
        if (closes) {
            EXPECT_GT(backs, 100);
        } else {
            EXPECT_EQ(backs, 0);
        }
    }
}

} // namespace
