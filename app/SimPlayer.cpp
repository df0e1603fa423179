#include "app/SimPlayer.h"

#include "rules/KiemTraAn.h"
#include "rules/KiemTraDanh.h"
#include "rules/Loi.h"
#include "table/PhongChoi.h"

#include <array>

namespace chan {

SimPlayer::SimPlayer(std::uint64_t seed) : rng_(seed) {}

std::string_view SimPlayer::name(Button button) {
    static constexpr std::array<std::string_view, BUTTONS> NAMES = {"boc",  "an", "danh", "duoi",
                                                                    "chiu", "u",  "huy"};
    return button < BUTTONS ? NAMES[button] : "?";
}

Card* SimPlayer::pick(const DsBai& cards) {
    return cards.empty()
               ? nullptr
               : cards[static_cast<std::size_t>(rng_.range(0, static_cast<int>(cards.size())))];
}

SimPlayer::Choice SimPlayer::decide(const PhongChoi& table, const ChoNgoi& human,
                                    const std::array<bool, BUTTONS>& shown, bool advancedRules) {
    Choice choice;
    const int roll = rng_.range(0, 100);
    choice.delaySeconds = rng_.range(0, LONGEST_THOUGHT_MS) / 1000.0;
    auto press = [&](Button button) {
        choice.action = Action::Press;
        choice.button = button;
    };

    if (shown[U]) {
        if (roll < PERCENT_WIN) {
            press(U);
        } else if (shown[HUY] && roll < PERCENT_WIN + PERCENT_GIVE_UP_WIN) {
            press(HUY);
        }
        return choice;
    }
    if (shown[CHIU]) {
        if (roll < PERCENT_CLAIM) {
            press(CHIU);
        } else if (shown[HUY] && roll < PERCENT_CLAIM + PERCENT_GIVE_UP_CLAIM) {
            press(HUY);
        }
        return choice;
    }

    const DsBai upper = table.nguoiCuaTren(human).LBDanh();
    if (shown[AN]) {
        const platform::Ref<Bai>& offer = table.baiBoc() ? table.baiBoc() : table.baiCuaTren();
        if (offer && offer->card()) {
            DsBai legal;
            DsBai illegal;
            for (Card* card : human.lBaiTrenTay) {
                const int code = KiemTraAn::kiemTraAn(*offer->card(), *card, human.baiChoNgoi(),
                                                      upper, static_cast<bool>(table.baiBoc()));
                (code == Loi::KHONG_LOI ? legal : illegal).push_back(card);
            }
            if (roll < PERCENT_TAKE && !legal.empty()) {
                choice = {Action::Take, AN, pick(legal), choice.delaySeconds};
                return choice;
            }
            if (roll >= PERCENT_TAKE && roll < PERCENT_TAKE + PERCENT_BAD_TAKE &&
                !illegal.empty()) {
                choice = {Action::Take, AN, pick(illegal), choice.delaySeconds};
                return choice;
            }
        }
    }
    if (shown[DANH]) {
        DsBai legal;
        DsBai illegal;
        for (Card* card : human.lBaiTrenTay) {
            const int code = KiemTraDanh::kiemTraDanh(*card, upper, human.baiChoNgoi());
            (code == Loi::KHONG_LOI ? legal : illegal).push_back(card);
        }
        const int bad = advancedRules ? PERCENT_BAD_DISCARD : 1;
        if (roll < bad && !illegal.empty()) {
            choice = {Action::Discard, DANH, pick(illegal), choice.delaySeconds};
        } else if (roll >= bad && roll < bad + PERCENT_DISCARD && !legal.empty()) {
            choice = {Action::Discard, DANH, pick(legal), choice.delaySeconds};
        }
        return choice;
    }
    if (roll >= 100 - PERCENT_DRAW_OR_PASS) {
        if (shown[BOC]) {
            press(BOC);
        } else if (shown[DUOI]) {
            press(DUOI);
        }
    }
    return choice;
}

} // namespace chan
