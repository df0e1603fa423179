#pragma once

#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "rules/BaiChoNgoi.h"

#include <string_view>

namespace chan {

// The computer's discard choice: a fixed order of steps that mostly gives up lone cards, the
// card with the fewest copies still unseen first; the seat "Lý Trưởng" plays against the
// human's discards, and a waiting hand reads the stock while the human leads. Stateless; reads
// only.
class TinhDanh {
public:
    TinhDanh() = delete;

    // The name of the seat that plays against the human's discards.
    static constexpr std::string_view TEN_CHONG_NGUOI_CHOI = "Lý Trưởng";

    // The choice itself, from plain inputs: the seat's lists (hand and taken cards arranged),
    // its name, the count of cards shown this round, the stock, the human's score, the discard
    // row of the seat before, the human's discards and passed cards in order, and the human's
    // place in the standings (1 to 4). nullptr only for an empty hand.
    static Card* chon(const BaiChoNgoi& _may, std::string_view ten, const MangSoCayBai& mang,
                      const DsBai& noc, int diemNguoiChoi, const DsBai& _baiCuaTren,
                      const DsBai& _baiNguoiChoiDanh, int topNguoiChoi);

    // The cards of _dsKt, in order, whose discard the discard check allows.
    static DsBai dsBaiHopLe(const DsBai& _dsKt, const BaiChoNgoi& _choNgoi,
                            const DsBai& _baiCuaTren);

    // Cards of the list identical to _card, and of the same rank in another suit.
    static int soChan(const Card& _card, const DsBai& _dsBai);
    static int soCa(const Card& _card, const DsBai& _dsBai);

    // Unseen copies of the card (its own included); unseen cards of its rank in the two other
    // suits; unseen cards of its rank in all suits. Chi chi has one suit: all three give its
    // unseen copies.
    static int soCayAnChan(const Card& card, const MangSoCayBai& mang);
    static int soCayAnCa(const Card& card, const MangSoCayBai& mang);
    static int soCayAnChanCa(const Card& card, const MangSoCayBai& mang);

    // The waiting discard: the first card with the fewest matches left in the stock (identical
    // cards with doiChan, else same-rank cards of other suits); the first card when every count
    // is 4 or more; nullptr for an empty list.
    static Card* danhDiDoiU(const DsBai& _baiDanh, bool doiChan, const DsBai& noc);
    // Position of the first card with the most matches left in the stock; 0 when none has any.
    static int timCayAnCaoDeU(const DsBai& _baiDanh, bool doiChan, const DsBai& noc);
    // The last card with the fewest unseen copies; nullptr for an empty list.
    static Card* timCayAnChanThap(const DsBai& dsBaiDanh, const MangSoCayBai& mang);
    // Position of the last card with the most unseen copies; 0 for an empty list.
    static int timCayAnChanCao(const DsBai& dsBaiDanh, const MangSoCayBai& mang);
    // The last card with the fewest unseen same-rank cards of other suits; nullptr when empty.
    static Card* timCayAnCaThap(const DsBai& dsBaiDanh, const MangSoCayBai& mang);
};

} // namespace chan
