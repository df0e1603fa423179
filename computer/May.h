#pragma once

#include "cards/Card.h"
#include "platform/Node.h"
#include "strategy/ChienLuoc.h"
#include "strategy/TinhHinh.h"
#include "table/ChoNgoi.h"
#include "views/Bai.h"

#include <memory>

namespace chan {

class PhongChoi;

// A computer seat. It decides nothing on its own: the table's turn sequences ask it, at fixed
// moments, what to take and to discard; the seat puts what it may read into plain lists, asks
// its strategy, and carries the answer out through the seat's ordinary take and discard, as
// for a human move. The table names the seat and sets its name label once the names are given.
class May : public ChoNgoi {
public:
    // A seat playing the game's own strategy (ChienLuocMay).
    May(PhongChoi& phongChoi, platform::Node& cho);
    May(PhongChoi& phongChoi, platform::Node& cho, std::unique_ptr<const ChienLuoc> chienLuoc);

    // The hand card to take the card on offer with, or null (the table then draws or passes);
    // null also when the strategy names a card outside the hand.
    Card* tinhAn(const Card& moi, bool isBoc) override;
    // Chooses the discard and makes it; true when a claim of it began or is offered. A strategy
    // that names no hand card gets the plain seat's discard in its place.
    bool tinhDanh() override;

    // Position of the first of exactly three hand cards identical to the card on offer, else -1.
    int kiemTraChiu(const Card& moi) const;
    // Starts the seat's claim of the card on offer when the hand holds three copies of it.
    // The table's claim check makes the same test itself; this is the seat's own form of it.
    bool tudongChiu(Card& moi);

private:
    // What the strategy reads, with baiCuaTren as the upper row of this move.
    TinhHinh tinhHinh(const DsBai& baiCuaTren) const;
    bool trenTay(const Card* card) const;

    std::unique_ptr<const ChienLuoc> chienLuoc_;
};

} // namespace chan
