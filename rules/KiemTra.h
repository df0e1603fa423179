#pragma once

#include "cards/Card.h"

#include <vector>

namespace platform {
class Log;
}

namespace chan {

// Hand analysis: relations between cards, searches and counts in card lists, and the
// arrangement that every pairwise count relies on. Positions are 0-based; a search that finds
// nothing gives -1. Only sapXepTinhU writes (the order of its list and the cards' marks).
class KiemTra {
public:
    // Same rank and same suit.
    static bool isChan(const Card& _bai1, const Card& _bai2);
    // Same rank, different suits.
    static bool isCa(const Card& _bai1, const Card& _bai2);
    // Same rank in three pairwise different suits.
    static bool isBaDau(const Card& _bai1, const Card& _bai2, const Card& _bai3);

    // Number of cards of the list identical to _bai.
    static int coChan(const Card& _bai, const DsBai& _dsBai);
    static bool daCoBaiTrongDanhSach(const Card& _bai, const DsBai& _dsBai);
    // Searches the first (size - _lui) cards: _lui 1 leaves the last card out.
    static bool coBai(const Card& _bai, const DsBai& _dsBai, int _lui);
    // As coBai, for a card of the same rank in another suit.
    static bool coBaiCungHang(const Card& _bai, const DsBai& _dsBai, int _lui);
    // A copy of _bai followed later by a near-pair partner of that copy.
    static bool coCa(const Card& _bai, const DsBai& _dsBai);

    // With exactly 1 or 3 identical cards, the position of the last of them; else -1.
    static int sttChan(const Card& _baiKiemTra, const DsBai& _baiTrenTay);
    // With exactly 1 or 3 near-pair partners, the position of the last of them; else -1.
    static int sttCa(const Card& _baiKiemTra, const DsBai& _baiTrenTay);
    // With exactly 3 identical cards (a claim), the position of the first of them; else -1.
    static int sttChiu(const Card& _baiKiemTra, const DsBai& _baiTrenTay);
    // Positions of all identical cards, rising.
    static std::vector<int> sttChiuDuoc(const Card& _baiKiemTra, const DsBai& _baiTrenTay);
    // Always -1.
    static int sttBaDau(const Card& _baiKiemTra, const Card& _baiKiemTra2,
                        const DsBai& _baiTrenTay);
    // A position to take with, trying a pair then a near-pair; writes a debug line when it
    // reaches the near-pair step.
    static int sttAnDuoc(const Card& _baiKiemTra, const DsBai& _baiTrenTay, platform::Log& log);

    static int soQuanDo(const DsBai& _dsBai);
    static DsBai dsQuanDo(const DsBai& _dsBai);
    // Cards not marked trongChan, in list order.
    static DsBai dsCayCaQue(const DsBai& _baiTrenTay);
    // Cards marked neither trongChan nor trongCa, in list order.
    static DsBai dsCayQue(const DsBai& _baiTrenTay);

    // Pairwise reading at (0, 1), (2, 3), ...: meaningful on arranged lists only.
    static int soChan(const DsBai& listBai);
    static int soCa(const DsBai& listBai);
    static int soChan(const DsBai& listBaiTrenTay, const DsBai& listBaiAn);
    static int soCa(const DsBai& listBaiTrenTay, const DsBai& listBaiAn);

    // Arranges the list in place into pairs, near-pairs, lone cards (two cards per group),
    // rewrites every card's marks, and returns the list.
    static const DsBai& sapXepTinhU(DsBai& listBai);

    // The sort key of the arrangement: higher sorts first.
    static int khoa(const Card& card) { return card.so * 10 + card.chat; }
};

} // namespace chan
