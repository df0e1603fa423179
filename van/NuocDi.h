#pragma once

#include "cards/Card.h"

#include <array>
#include <string_view>

namespace chan {

// A move of a seat, as a value: what it is, who makes it and, for a take or a discard, with
// which hand card.
struct NuocDi {
    // The human's moves have a button each, in this order.
    enum class Loai {
        Boc,  // draw from the stock
        An,   // take the card on offer with `bai`
        Danh, // discard `bai`
        Duoi, // pass the drawn card
        Chiu, // claim the card on offer with the three copies in the hand
        U,    // win
        Huy,  // let a claim or a win go
    };
    static constexpr int SO_LOAI = 7;
    static constexpr std::array<std::string_view, SO_LOAI> TEN = {"boc",  "an", "danh", "duoi",
                                                                  "chiu", "u",  "huy"};

    Loai loai = Loai::Boc;
    int cho = 0;
    Card* bai = nullptr;
    // Whether the rules allow it. A move they forbid is refused, or under the advanced rules
    // carried out and recorded against the seat.
    bool hopLe = true;

    static constexpr int so(Loai loai) { return static_cast<int>(loai); }
    static constexpr std::string_view ten(Loai loai) {
        return TEN[static_cast<std::size_t>(so(loai))];
    }
};

} // namespace chan
