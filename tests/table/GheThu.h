#pragma once

#include "table/ChoNgoi.h"

#include <vector>

namespace chan::thu {

// A computer seat for the table's tests: takes with the first hand card the take rules allow
// (a pair, or with AnChanCa also a near-pair), otherwise draws; discards its last legal card.
class GheMayThu : public ChoNgoi {
public:
    enum class CachAn { KhongAn, AnChan, AnChanCa };

    GheMayThu(PhongChoi& phongChoi, platform::Node& cho, CachAn cach = CachAn::AnChan)
        : ChoNgoi(phongChoi, cho), cachAn(cach) {}

    CachAn cachAn;
    int soLanHoiAn = 0;
    // Cards to discard first, in order, whenever the hand holds them (a scenario's script).
    std::vector<Card> danhTruoc;

    Card* tinhAn(const Card& moi, bool isBoc) override;
    bool tinhDanh() override;
};

} // namespace chan::thu
