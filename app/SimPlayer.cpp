#include "app/SimPlayer.h"

#include "van/Van.h"

#include <array>

namespace chan {

SimPlayer::SimPlayer(std::uint64_t seed) : rng_(seed) {}

std::string_view SimPlayer::name(Button button) {
    return button < BUTTONS ? NuocDi::TEN[static_cast<std::size_t>(button)] : "?";
}

Card* SimPlayer::pick(const DsBai& cards) {
    return cards.empty()
               ? nullptr
               : cards[static_cast<std::size_t>(rng_.range(0, static_cast<int>(cards.size())))];
}

SimPlayer::Choice SimPlayer::decide(const Van& van, bool advancedRules) {
    Choice choice;
    const int roll = rng_.range(0, 100);
    choice.delaySeconds = rng_.range(0, LONGEST_THOUGHT_MS) / 1000.0;
    auto press = [&](Button button) {
        choice.action = Action::Press;
        choice.button = button;
    };
    auto shown = [&van](Button button) { return van.mo(static_cast<NuocDi::Loai>(button)); };

    if (shown(U)) {
        if (roll < PERCENT_WIN) {
            press(U);
        } else if (shown(HUY) && roll < PERCENT_WIN + PERCENT_GIVE_UP_WIN) {
            press(HUY);
        }
        return choice;
    }
    if (shown(CHIU)) {
        if (roll < PERCENT_CLAIM) {
            press(CHIU);
        } else if (shown(HUY) && roll < PERCENT_CLAIM + PERCENT_GIVE_UP_CLAIM) {
            press(HUY);
        }
        return choice;
    }

    // The hand cards of each take and discard the model lists, those the rules allow apart.
    std::array<DsBai, 2> legalTakes, legalDiscards;
    for (const NuocDi& move : van.cacNuoc()) {
        if (move.loai == NuocDi::Loai::An) {
            legalTakes[move.hopLe ? 0 : 1].push_back(move.bai);
        } else if (move.loai == NuocDi::Loai::Danh) {
            legalDiscards[move.hopLe ? 0 : 1].push_back(move.bai);
        }
    }
    if (shown(AN)) {
        const DsBai& legal = legalTakes[0];
        const DsBai& illegal = legalTakes[1];
        if (roll < PERCENT_TAKE && !legal.empty()) {
            choice = {Action::Take, AN, pick(legal), choice.delaySeconds};
            return choice;
        }
        if (roll >= PERCENT_TAKE && roll < PERCENT_TAKE + PERCENT_BAD_TAKE && !illegal.empty()) {
            choice = {Action::Take, AN, pick(illegal), choice.delaySeconds};
            return choice;
        }
    }
    if (shown(DANH)) {
        const DsBai& legal = legalDiscards[0];
        const DsBai& illegal = legalDiscards[1];
        const int bad = advancedRules ? PERCENT_BAD_DISCARD : 1;
        if (roll < bad && !illegal.empty()) {
            choice = {Action::Discard, DANH, pick(illegal), choice.delaySeconds};
        } else if (roll >= bad && roll < bad + PERCENT_DISCARD && !legal.empty()) {
            choice = {Action::Discard, DANH, pick(legal), choice.delaySeconds};
        }
        return choice;
    }
    if (roll >= 100 - PERCENT_DRAW_OR_PASS) {
        if (shown(BOC)) {
            press(BOC);
        } else if (shown(DUOI)) {
            press(DUOI);
        }
    }
    return choice;
}

} // namespace chan
