#pragma once

#include "platform/Rng.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace chan {

// A random human at the table: at random moments it raises a random card of the fan (or none),
// by a tap or by the keyboard (the focus moved along the fan, then raised), and presses a random
// move button, and now and then anything else a seated player can press: the menu, the panels
// and their close buttons (or the back key, which closes them too), the round-end panel, the
// back key. It knows
// nothing of the rules, so it plays every order of presses the screen allows, the ones a
// careful player would never try included.
//
// It only chooses, among what the screen shows; the runner finds where a tap reaches it and taps.
// Seeded, so a run repeats exactly.
class SimMonkey {
public:
    // What a reachable target is to the player.
    // Rare: what gives up the round or leaves the table ("Ván mới" in the player's own turn,
    // "Thoát"), pressed now and then only, or no round would ever be played to its end.
    // FanMove: a key that moves the fan's focus (Left, Right); FanRaise: one that raises or
    // drops the focused card (Up, Space, Down).
    enum class Kind { Move, Card, Other, Rare, FanMove, FanRaise };

    // Seconds between two actions: quick play off, and quick play on (rarer, so the table's
    // automatic moves and the player's own presses race).
    static constexpr int GAP_MIN_MS = 200;
    static constexpr int GAP_MAX_MS = 4000;
    static constexpr int GAP_MIN_MS_QUICK = 1500;
    static constexpr int GAP_MAX_MS_QUICK = 15000;
    // Out of 100 actions.
    static constexpr double PERCENT_BACK = 0.4;
    static constexpr double PERCENT_RARE = 0.4;
    static constexpr double PERCENT_OTHER = 5.0;
    // Out of 100 moves: a card of the fan is raised first; out of 100 of those, by the keyboard,
    // after up to FAN_STEPS_MAX moves of the focus.
    static constexpr int PERCENT_CARD_FIRST = 75;
    static constexpr int PERCENT_BY_KEYS = 25;
    static constexpr int FAN_STEPS_MAX = 3;
    // Out of 100 actions with a panel open: its close button (else anything else within reach),
    // so a panel is looked at and closed again, as a player does.
    static constexpr int PERCENT_CLOSE = 60;
    // Out of 100 of those closes, where the back key closes the panel: the back key.
    static constexpr int PERCENT_CLOSE_BY_BACK = 30;
    // No panel to close.
    static constexpr std::size_t NO_PANEL = static_cast<std::size_t>(-2);

    // Out of reach tries before an action is given up.
    static constexpr int TRIES = 6;
    // The back key, which no button shows.
    static constexpr std::size_t BACK = static_cast<std::size_t>(-1);

    SimMonkey(std::uint64_t seed, bool quickPlay);

    // Game time until the next action.
    double nextGap();

    // Whether the i-th target can be tapped now (a player looks before he taps; what is covered
    // or off the screen is passed over).
    using Reachable = std::function<bool(std::size_t)>;

    // The taps of one action, in order. kinds[i] is the kind of the i-th target shown;
    // backAllowed: the back key may be pressed now (never a second press while the first one
    // still counts, which would leave the table). An entry BACK is the back key. With a panel
    // open over the table (close: the target that closes it, else NO_PANEL), or no move button
    // or no card of the fan within reach, it presses something else, most often the close: a
    // player closes the panel before he plays on. backCloses: the back key closes the open
    // panel now (and so may be pressed even where backAllowed is false).
    std::vector<std::size_t> choose(const std::vector<Kind>& kinds, bool backAllowed,
                                    std::size_t close, const Reachable& reachable,
                                    bool backCloses = false);

private:
    // A random target of the kind within reach, or BACK for none.
    std::size_t pick(const std::vector<Kind>& kinds, Kind kind, const Reachable& reachable);

    platform::Rng rng_;
    bool quickPlay_;
};

} // namespace chan
