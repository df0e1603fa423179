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

// The human seat for the table's tests: no fan, its hand cards get views when played. It binds
// the table's move buttons to handlers that do what the player's buttons do, so a test presses
// a shown button; the card to play is chosen in duocChon.
class GheNguoiThu : public ChoNgoi {
public:
    GheNguoiThu(PhongChoi& phongChoi, platform::Node& cho);

    Card* duocChon = nullptr;
    int soLanTuChoi = 0; // moves refused by the rules

    void chiaBai(DsBai _listBai) override;

    void onClikBoc();
    void onClikAn();
    void onClikDanh();
    void onClikDuoi();
    void onClikChiu();

    // The first hand card with which the take rules allow taking the card on offer, or null.
    Card* baiAnDuoc() const;
};

} // namespace chan::thu
