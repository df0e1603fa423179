#pragma once

#include "cards/Card.h"
#include "strategy/TinhHinh.h"

namespace chan {

// How a computer seat chooses. The seat asks at fixed moments of its turn and carries the
// answer out itself; a strategy reads only what it is handed and changes nothing. A card it
// names must be one of the seat's hand cards (the seat ignores any other).
class ChienLuoc {
public:
    ChienLuoc() = default;
    ChienLuoc(const ChienLuoc&) = delete;
    ChienLuoc& operator=(const ChienLuoc&) = delete;
    virtual ~ChienLuoc() = default;

    // The hand card to take moi (the card on offer) with, or nullptr to draw or pass. isBoc:
    // moi was just drawn from the stock.
    virtual Card* chonAn(const TinhHinh& tinhHinh, const Card& moi, bool isBoc) const = 0;
    // The hand card to discard; nullptr only for an empty hand. noc: the cards left in the
    // stock, in drawing order (the discard of a waiting hand weighs what may still come).
    virtual Card* chonDanh(const TinhHinh& tinhHinh, const DsBai& noc) const = 0;
};

} // namespace chan
