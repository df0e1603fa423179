#pragma once

namespace chan {

// Tuning values of the computer seats.
class ThamSoMayChoi {
public:
    ThamSoMayChoi() = delete;

    // A score gap at which a seat would start reading the stock for its waiting discard. Kept
    // for tuning; the discard choice reads the stock by the human's place instead.
    static constexpr int DIEM_CHENH_LECH_DE_XEM_NOC_TINH_DOI_U = 20;
};

} // namespace chan
