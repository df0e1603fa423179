#pragma once

#include "cards/Card.h"

#include <string_view>

namespace chan {

// What happened in the round, as the table reports it to whoever listens (the move log, the
// announcements, the motion of the cards): who did what, with which cards.
struct SuKienVan {
    enum class Loai {
        Chia,    // dealt: cho receives bai (the dealer first)
        Boc,     // cho drew bai[0]
        An,      // cho took bai[0] (on offer) with bai[1] (its hand card)
        Danh,    // cho discarded bai[0]
        Duoi,    // cho passed bai[0], its drawn card
        Chiu,    // cho claimed bai[0] with the three copies bai[1..3]
        TraCua,  // cho's return discard bai[0], placed in the row of seat `toi`
        U,       // cho won; bai: the winning cards (none for a dealt hand)
        Hoa,     // the round was drawn
        TraDiem, // cho's score changed by `diem` (a won round paid)
    };
    Loai loai = Loai::Chia;
    int cho = -1;
    DsBai bai{};
    int toi = -1;
    int diem = 0;
};

std::string_view tenSuKien(SuKienVan::Loai loai);

} // namespace chan
