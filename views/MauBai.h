#pragma once

#include "platform/Vec2.h"
#include "views/Bai.h"

#include <string_view>

namespace platform {
class Node;
class Templates;
} // namespace platform

namespace chan {

// The card template: builds a card view with its parts, in the atlas's sprite names.
//
//   Bai  (origin: middle of the card's lower edge at rest)
//     than  body, lifting the face so that its lower edge rests on the origin
//       nen    face and button ("nen"), local y BAI_CAO at rest
//         anh    picture ("<rank>-<suit>")
//         tren   top value mark: rank ("2".."10") over suit ("vanj", "van", "sach"), red
//                mark ("an") behind them, hidden unless the card is red
//         duoi   second value mark, laid out like the top one, under it and turned half a turn
//         boc    drawn-card mark ("boc"), hidden
//
// Both value marks sit along the card's left edge in its upper half: that wedge is what the next
// card of the hand's fan (turned 12.5 degrees further) leaves uncovered, and the top mark is also
// what the strip of a taken card shows above the card laid over it. The turned mark reads nearly
// upright on the cards the fan turns more than a quarter. The rank sprite covers the whole mark
// (the numeral in its upper part), so Chi chi's opaque rank plate hides its suit sprite.
//
// The button starts disabled: only the human's hand (and the test layout's fan) enables it.
class MauBai {
public:
    static constexpr std::string_view TEN = "Bai"; // the template's name in platform::Templates

    static constexpr std::string_view NEN = "nen";
    static constexpr std::string_view AN = "an";
    static constexpr std::string_view BOC = "boc";

    // Sizes and places in logical units at scale 1 (y up, relative to the face's centre); the
    // sizes are those of the atlas's sprites (tools/make-atlas).
    static constexpr platform::Vec2 KICH_THUOC_SO{24.0f, 44.0f};   // rank: the whole mark
    static constexpr platform::Vec2 KICH_THUOC_CHAT{24.0f, 20.0f}; // suit: the mark's lower part
    static constexpr platform::Vec2 KICH_THUOC_AN{22.0f, 45.0f};
    static constexpr float Y_CHAT_TRONG_DAU = -12.0f; // the suit's centre in its mark
    // The marks' centres: the top one upright, the second turned GOC_DUOI degrees.
    static constexpr platform::Vec2 VI_TRI_TREN{-17.5f, 74.0f};
    static constexpr platform::Vec2 VI_TRI_DUOI{-17.5f, 27.0f};
    static constexpr float GOC_DUOI = 180.0f;

    // Builds a card view as the last child of choChua.
    static Bai& tao(platform::Node& choChua);

    // Registers tao under TEN.
    static void dangKy(platform::Templates& templates);
};

} // namespace chan
