#pragma once

#include "cards/Card.h"
#include "rules/BaiChoNgoi.h"
#include "rules/TongKeNguoiChoi.h"

#include <string>

namespace chan {

// One seat's part of the round: its cards in the order the rules read them, where it stands in
// its turn, its tally and the marks the end of the round pays for. The score and the seat's
// pieces on screen are the table's.
struct CuaCho {
    // Where a seat stands within the turn.
    static constexpr int CHUA_DEN_LUOT = 0;
    static constexpr int DEN_LUOT = 1;
    static constexpr int AN = 2;
    static constexpr int BOC_BAI = 3;
    static constexpr int CHIU = 4;
    static constexpr int DA_DANH = 5;
    static constexpr int DUOI = 6;
    // The state's name, for printouts and failures.
    static const char* tenTrangThai(int trangThai);

    DsBai tay;      // the hand, arranged
    DsBai an;       // taken and claimed cards, arranged
    DsBai danh;     // discards, in order
    DsBai duoi;     // drawn cards passed, in order
    DsBai danhDuoi; // discards and passed cards, in order
    // The cards this seat's discard row shows, in the order shown: its discards and drawn
    // cards, and return discards placed there, less those taken or claimed. What the take and
    // discard rules and the computer seats read as the seat's visible cards.
    DsBai hien;
    TongKeNguoiChoi thongKe;
    int trangThai = CHUA_DEN_LUOT;
    bool isDoiU = false;
    bool isBoU = false;
    bool isTreoTranh = false;
    bool isBao = false;
    bool isUBao = false;
    bool isUBaoPhat8D2N = false;
    std::string sLoi;

    // The lists the take and discard checks read.
    BaiChoNgoi baiChoNgoi() const { return {tay, an, danh, duoi}; }
    // The round reset: lists, tally, state and marks.
    void vanMoi();
    // Recomputes the ready mark from the hand and the taken cards.
    void checkDoiU();
};

} // namespace chan
