#pragma once

#include "cards/Card.h"
#include "rules/BaiChoNgoi.h"

namespace chan {

// The computer's take choice: whether a computer seat takes the card on offer, and with which
// hand card. It only takes with an identical card (a pair) or with a lone card of the same rank
// (a near-pair), never with a card of a pair. Stateless and read only: the lists and the cards'
// arrangement marks are left as they are.
class TinhAn {
public:
    TinhAn() = delete;

    // The hand card to take _card with, or nullptr for no take. _baiTrenTay and _listBaiAn are
    // the seat's hand and taken cards, both arranged (their marks are read); _choNgoi is the
    // same seat's lists as the take check reads them; _baiCuaTren the discard row of the seat
    // before; _isBoc: the card on offer was just drawn from the stock.
    static Card* An(const Card& _card, const DsBai& _baiTrenTay, const DsBai& _listBaiAn,
                    const BaiChoNgoi& _choNgoi, const DsBai& _baiCuaTren, bool _isBoc);

    // The cards of _dsKt, in order, with which the take check allows taking _baiAn.
    static DsBai dsBaiHopLe(const DsBai& _dsKt, const Card& _baiAn, const BaiChoNgoi& _choNgoi,
                            const DsBai& _baiCuaTren, bool _isBoc);

    // Position of the first card identical to _card and not in a pair; -1 when none. Unlike
    // KiemTra::sttChan it takes the first match and does not count copies.
    static int sttChan(const Card& _card, const DsBai& _baiTim);
    // Position of the first card of the same rank in another suit, not marked doiChiu and, with
    // isDen, not red; -1 when none.
    static int sttCa(const Card& _card, const DsBai& _baiQue, bool isDen);
};

} // namespace chan
