#pragma once

#include "cards/Card.h"
#include "platform/Rng.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace chan {

class Van;

// The simulated player at the table. Quick play moves the human seat whenever the player lets
// its time run out; this player sometimes acts first, through the same buttons: takes the card
// on offer with a card the rules allow, claims, wins, draws, passes, discards, gives up a win or
// a claim with the cancel button, and now and then tries a move the rules forbid (refused, or
// under the advanced rules carried out and recorded against him). So the human seat wins,
// claims and breaks rules as a player does, and every path of the table gets played.
//
// Seeded, so a run repeats exactly. It only decides; the runner presses.
class SimPlayer {
public:
    // The human's move buttons, in the order of the kinds of move (NuocDi::Loai).
    enum Button { BOC, AN, DANH, DUOI, CHIU, U, HUY, BUTTONS };

    // Out of 100 decisions of each kind; the rest are left to quick play.
    static constexpr int PERCENT_WIN = 60;
    static constexpr int PERCENT_GIVE_UP_WIN = 6;
    static constexpr int PERCENT_CLAIM = 60;
    static constexpr int PERCENT_GIVE_UP_CLAIM = 10;
    static constexpr int PERCENT_TAKE = 55;
    static constexpr int PERCENT_BAD_TAKE = 4;
    static constexpr int PERCENT_BAD_DISCARD = 3;
    static constexpr int PERCENT_DISCARD = 25;
    static constexpr int PERCENT_DRAW_OR_PASS = 25;
    // The player acts within this many seconds, before quick play's 10 s run out.
    static constexpr int LONGEST_THOUGHT_MS = 8000;

    enum class Action { Wait, Press, Take, Discard };

    struct Choice {
        Action action = Action::Wait;
        Button button = BUTTONS; // the button pressed (Take: AN, Discard: DANH)
        Card* card = nullptr;    // the hand card selected first (Take, Discard)
        double delaySeconds = 0.0;
    };

    explicit SimPlayer(std::uint64_t seed);

    // What to do about the human's moves the round's model holds open now.
    Choice decide(const Van& van, bool advancedRules);

    static std::string_view name(Button button);

private:
    Card* pick(const DsBai& cards);

    platform::Rng rng_;
};

} // namespace chan
