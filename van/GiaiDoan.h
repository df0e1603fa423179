#pragma once

#include <string_view>

namespace chan {

// Where the round stands. One phase at a time; the table moves it through Van::chuyen, which
// allows only the transitions listed there.
enum class GiaiDoan {
    ChuaChia,  // no round dealt yet
    DangChoi,  // the seat to act takes, draws, passes or discards
    NoTraCua,  // a claimer owes its return discard
    TraCuaBoc, // a return discard stands in for the current seat's drawn card, not yet answered
    MoiU,      // a win is offered to the human: the round is held until he wins or lets it go
    DangU,     // a win is being carried out
    XongVan,   // the round is over: won, drawn or stopped
};

std::string_view tenGiaiDoan(GiaiDoan giaiDoan);

} // namespace chan
