#pragma once

#include "app/SimEventLog.h"
#include "app/SimLog.h"
#include "app/SimMonkey.h"
#include "app/SimPlayer.h"
#include "app/SimPolicy.h"
#include "app/SimSummary.h"
#include "cards/Card.h"
#include "platform/SilentSound.h"
#include "platform/Store.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Button;
class HeadlessHost;
class Node;
} // namespace platform

namespace chan {

class ChoNgoi;
class SimTable;

// Plays rounds of the table screen headless. The scheduler jumps from event to event. Two
// players can sit in the human seat:
//
// - Play: as a player would with quick play on: the table's automatic moves play the human seat
//   and a seeded player sometimes acts first with a sensible move;
// - Monkey: a random human (SimMonkey) that presses whatever is within reach at random moments,
//   with quick play off (the table waits for him) or on (his presses race the automatic moves).
//
// Either way the human's wins are declared on the declaration panel's buttons (SimPolicy), the
// round-end panel is closed and the start button pressed for the next round, unless the monkey
// started one itself.
//
// On the way it checks, after every step: the table's invariants; that every round makes
// progress (a round with no move for stallSeconds of game time is stalled, and the next one is
// started by the table itself); that each round pays what its result says, once; that the
// stored scores equal the seats'. Every deal, move and result goes to the event log, whose hash
// makes a run repeatable: the same seed gives the same hash.
class SimRunner {
public:
    enum class Mode { Play, Monkey };

    static constexpr double STALL_SECONDS = 3600.0;
    // The monkey presses every few seconds: five minutes without a move is a stall.
    static constexpr double MONKEY_STALL_SECONDS = 300.0;
    // After a round, the monkey presses for at most this long before the start is pressed.
    static constexpr double MONKEY_BETWEEN_ROUNDS_SECONDS = 120.0;
    // Every so many rounds the monkey spends a while in the lobby before the next one.
    static constexpr int MONKEY_LOBBY_EVERY = 250;
    static constexpr double MONKEY_LOBBY_SECONDS = 90.0;
    // Game time after which a round that keeps moving but never ends counts as stalled.
    static constexpr double LONGEST_ROUND_SECONDS = 24 * 3600.0;
    // The simulated player's pauses: reading his hand before declaring, and before the next
    // round.
    static constexpr double READ_SECONDS = 2.0;
    static constexpr double PAUSE_SECONDS = 1.0;
    // Failures printed in full (the seed, the round, the table); later ones are only counted.
    static constexpr int MAX_PRINTED = 10;

    struct Config {
        int rounds = 1;
        std::uint64_t seed = 1;
        Mode mode = Mode::Play;
        // The store is the player's own (--data-dir): nothing there may be wiped, so the monkey
        // never says yes to resetting the statistics.
        bool playerStore = false;
        // Rounds between the monkey's visits to the lobby.
        int lobbyEvery = MONKEY_LOBBY_EVERY;
        double stallSeconds = STALL_SECONDS;
        // Where stalls and violations are printed; null prints nothing.
        std::ostream* failures = nullptr;
        // A copy of the event log, line by line; null for none.
        std::ostream* events = nullptr;
    };

    // store: the run's store, the options of the run already in it; log: the game's debug log.
    // Both must outlive the runner.
    SimRunner(Config config, platform::Store& store, SimLog& log);
    ~SimRunner();
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    // Plays the rounds; once per runner.
    SimSummary run();

private:
    // What a round's payments are checked against.
    struct Before {
        std::array<int, 4> scores{};
        std::array<bool, 4> thong{};
    };
    struct Planned {
        SimPlayer::Choice choice;
        double at = 0.0;
        std::string sight;
    };
    // The sizes of what only grows in a round, to see moves.
    struct Seen {
        std::array<std::size_t, 4> discards{};
        std::array<std::size_t, 4> passes{};
        std::array<std::size_t, 4> taken{};
        int stockAt = 0; // the deck's position: the cards before it have been dealt or drawn
    };

    // Below the scheduler's resolution: no time left.
    static constexpr double NO_TIME = 1e-6;

    // How a round came to its end.
    enum class Ending { Over, Restarted, Stalled };

    void playRound(int round);
    void startRound(int round);
    void logDeal(int round);
    // Runs the host until the round is over, was replaced by a new one, or stalled.
    Ending runUntilOver(int round);
    // Runs `seconds` of game time, watching as runUntilOver does.
    void runFor(double seconds);
    // One pass of the host, then the moves logged and the table checked; whether a move was
    // seen. Throws std::runtime_error when the host makes no progress at one instant.
    bool step(double maxSeconds);
    // One pass at the current instant: what a window host's next frame does after the player
    // acted outside the loop.
    void frameNow();
    bool observe();
    // The player looks at the buttons; a new sight may bring a planned move.
    void look();
    // Carries out the planned move, unless the table moved on meanwhile.
    void act();
    // The monkey's turn to act: what is within reach now, its choice, the taps.
    void monkeyAct();
    // The monkey presses between rounds until a new round starts or its time is up.
    void monkeyBetweenRounds();
    // The monkey in the lobby for a while: its rules, statistics and deal keypad, never its
    // play or exit buttons (the run stays at the table).
    void monkeyInLobby();
    // A move button shown but out of reach: counted; a violation unless a panel covers it.
    void coveredMoveButton(const platform::Button& button, std::string_view name);
    // The panels that can open over the table, each with the button that closes it, topmost
    // first (the order a player closes them in).
    struct Panel {
        const platform::Node* node;
        platform::Button* close;
        std::string_view name;
    };
    std::vector<Panel> panels() const;
    // The index among `buttons` of the one that closes the topmost open panel, else
    // SimMonkey::NO_PANEL.
    static std::size_t closeTarget(const std::vector<Panel>& topmostFirst,
                                   const std::vector<const platform::Button*>& buttons);
    // Closes what is open over the table, the topmost first, as a player does before he goes
    // on; the round-end panel too when roundEnd.
    void closePanels(bool roundEnd);
    bool insidePanel(const platform::Node& node) const;
    // What the player's decision rests on: the buttons shown, the card on offer, the hand.
    std::string sight() const;
    platform::Button* humanButton(SimPlayer::Button button) const;
    void checkTable();
    void settleRound(int round);
    // The human's declaration through the panel's buttons; the score change its result pays.
    int declare(int round, ChoNgoi& human);
    void checkPayments(int round, const std::array<int, 4>& expected);
    void checkStoredScores(int round);
    // Taps the button as a player does; a hidden or covered button is a violation.
    bool press(platform::Button* button, std::string_view what);
    void violation(int round, const std::string& what);
    void stall(int round, const std::string& what);
    void printFailure(std::string_view kind, int round, const std::string& what);
    // The buttons a player could tap now and the ones shown but covered, as text.
    std::string withinReach() const;
    std::string time() const;

    Before capture() const;
    Before captureFromStore() const;

    Config config_;
    platform::Store& store_;
    SimLog& log_;
    platform::SilentSound sound_;
    SimPolicy policy_;
    SimPlayer player_;
    SimEventLog events_;
    SimSummary summary_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<SimTable> table_;
    std::optional<SimMonkey> monkey_;
    double monkeyAt_ = 0.0;
    // The table's round number when this round of the run was dealt.
    int dealt_ = 0;
    // Game time of the last move seen.
    double lastMove_ = 0.0;
    // The scores just before the monkey's tap that started a new round.
    std::optional<Before> beforeNewRound_;
    Before before_;
    Seen seen_;
    std::optional<Planned> planned_;
    std::string lastSight_;
    std::uint64_t checkedMoves_ = ~std::uint64_t{0};
    std::set<std::string> reportedThisRound_;
    int currentRound_ = 0;
    int printed_ = 0;
    bool stalled_ = false;
};

} // namespace chan
