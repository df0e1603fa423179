// What the simulated players can reach on the screen: a tap point found where the scene routes
// a tap, so a covered or off-screen button is found, never pressed anyway; and the random
// human's choices among what is shown.

#include "app/SimTaps.h"

#include "app/SimMonkey.h"
#include "platform/Button.h"
#include "platform/Scene.h"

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
        for (const std::size_t i : monkey.choose(kinds, false, false, reachable)) {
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
    // Targets: a card, a move button, the panel's close button (the last).
    const std::vector<Kind> kinds = {Kind::Card, Kind::Move, Kind::Other};
    struct Ca {
        const char* ten;
        std::set<std::size_t> reach;
        bool panelOpen;
    };
    const Ca cac[] = {
        {"a panel over the move buttons", {0, 2}, false},
        {"a panel over the fan", {1, 2}, false},
        // The ends of the fan and the move buttons stick out of it: it is still open.
        {"a panel over the middle of the fan", {0, 1, 2}, true},
    };
    for (const Ca& ca : cac) {
        SCOPED_TRACE(ca.ten);
        const auto reachable = [&](std::size_t i) { return ca.reach.count(i) > 0; };
        SimMonkey monkey(8, true);
        int closed = 0;
        for (int n = 0; n < 200; ++n) {
            const std::vector<std::size_t> taps =
                monkey.choose(kinds, true, ca.panelOpen, reachable);
            closed += !taps.empty() && taps.front() == 2;
        }
        EXPECT_GT(closed, 190);
    }
}

} // namespace
