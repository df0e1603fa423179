#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chan {

// What a simulated run found, printed as text or as one JSON object.
struct SimSummary {
    static constexpr int SEATS = 4;

    // How the human's wins were settled. The four judgements of a declaration, the two
    // endings that come before any declaration (a win worth nothing after a treo tranh take, a
    // faulty win penalised at once), and, among the right and short declarations, those the
    // 4-11 rule penalised for being worth 3 points or fewer.
    struct Declarations {
        int right = 0;
        int shortOf = 0;
        int wrong = 0;
        int excess = 0;
        int treoTranh = 0;
        int faulty = 0;
        int under4Points = 0;
        int total() const { return right + shortOf + wrong + excess + treoTranh + faulty; }
    };

    int rounds = 0;
    std::uint64_t seed = 0;
    // Who sat in the human seat: "play" or "monkey".
    std::string mode;
    // The options as the run read them, in the settings panel's order.
    std::vector<std::pair<std::string, int>> options;
    std::array<std::string, SEATS> names;
    std::array<int, SEATS> wins{};
    int draws = 0;
    // Rounds the player gave up with "Ván mới" in his own turn.
    int restarts = 0;
    int stalls = 0;
    int violations = 0;
    Declarations declarations;
    // The seats' scores at the end, and the same scores read back from the store.
    std::array<int, SEATS> scores{};
    std::array<int, SEATS> storedScores{};
    // Error lines of the game's debug log (failures the game logged and played on through).
    std::uint64_t logErrors = 0;
    std::string firstLogError;
    std::uint64_t events = 0;
    // The player's presses by what he pressed (a move button, "card", a button's name, "back"),
    // and the move buttons he found shown but out of reach, so a run shows what it exercised.
    std::map<std::string, int> presses;
    std::map<std::string, int> covered;
    std::string hash;
    double virtualSeconds = 0.0;
    double elapsedSeconds = 0.0;

    bool passed() const { return stalls == 0 && violations == 0; }
    double roundsPerSecond() const;

    void writeText(std::ostream& out) const;
    // One line.
    void writeJson(std::ostream& out) const;

    // A JSON string literal of UTF-8 text.
    static std::string jsonString(std::string_view text);
};

} // namespace chan
