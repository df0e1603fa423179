#pragma once

#include <string>
#include <vector>

namespace chan {

class PhongChoi;

// The whole table checked and printed, for tests and the simulator: run after every move, a
// broken invariant is caught where it happens rather than rounds later.
class BatBienBan {
public:
    BatBienBan() = delete;

    // Every broken invariant, one text each (empty when all hold): the model's own
    // (Van::kiemTraBatBien), then kiemTraView.
    static std::vector<std::string> kiemTra(const PhongChoi& ban);
    // Whether the views show the model: each discard row shows the seat's row of the model in
    // its order, the taken rows the taken cards, the stock label the stock, the card on offer
    // has its view.
    static std::vector<std::string> kiemTraView(const PhongChoi& ban);

    // The table as text: the round, the phase, the card on offer, the buttons, then one line
    // per seat.
    static std::string inBan(const PhongChoi& ban);
};

} // namespace chan
