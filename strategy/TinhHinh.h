#pragma once

#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "rules/BaiChoNgoi.h"

#include <string_view>

namespace chan {

// What every seat can see of the table when a computer seat is asked to choose.
struct BanCongKhai {
    // The shown cards of the seat before the one whose move it is: the row the take and
    // discard checks read for this move.
    const DsBai& baiCuaTren;
    int diemNguoiChoi;                    // the human's score
    const DsBai& baiNguoiChoiDanh;        // the human's discards and passed cards, in order
    const MangSoCayBai& mangCacBaiDaDanh; // cards shown this round, by suit and rank
    int iThuTu;                           // the human's place in the standings, 1 to 4
};

// Everything a strategy reads at a choice, apart from the card on offer and the stock: the
// seat's own lists (hand and taken cards arranged, their marks set) and name, and the public
// table. Plain lists only, so a strategy can be run and tested with no table at all.
struct TinhHinh {
    BaiChoNgoi cuaMinh;
    std::string_view ten;
    BanCongKhai ban;
};

} // namespace chan
