#pragma once

#include "cards/Card.h"

namespace chan {

class ChoNgoi;
struct KetQuaVan;

// The round-end panel as the table sees it. The panel itself (hand laid out, the human's
// declaration) belongs to a layer above the table; the table opens it when a round is won and
// pays every result itself, so that a table without a panel scores the same.
class KetThucVanPanel {
public:
    virtual ~KetThucVanPanel() = default;

    // A round was won: the winner and its winning cards (the card won on and the card it
    // matched, four copies of a claimed card, or none for a win on the dealt hand). daTra: a
    // computer winner's result, paid already; null for the human's win, which the panel's
    // declaration settles through the table.
    virtual void hienKetThucVan(ChoNgoi& choNgoi, const DsBai& listU, const KetQuaVan* daTra) = 0;

    // Shows the given cards (the stock after a round) in the panel's stock row.
    virtual void HienNoc(const DsBai& listBai) = 0;
};

} // namespace chan
