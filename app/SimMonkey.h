#pragma once

#include "platform/Rng.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace chan {

// A random human at the table: at random moments it raises a random card of the fan (or none)
// and presses a random move button, and now and then anything else a seated player can press:
// the menu, the panels and their close buttons, the round-end panel, the back key. It knows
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
    enum class Kind { Move, Card, Other, Rare };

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
    // Out of 100 moves: a card of the fan is tapped first.
    static constexpr int PERCENT_CARD_FIRST = 75;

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
    // open over the table (panelOpen), or no move button or no card of the fan within reach, it
    // presses something else: a player closes the panel before he plays on.
    std::vector<std::size_t> choose(const std::vector<Kind>& kinds, bool backAllowed,
                                    bool panelOpen, const Reachable& reachable);

private:
    // A random target of the kind within reach, or BACK for none.
    std::size_t pick(const std::vector<Kind>& kinds, Kind kind, const Reachable& reachable);

    platform::Rng rng_;
    bool quickPlay_;
};

} // namespace chan
