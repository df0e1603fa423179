#pragma once

#include "computer/May.h"
#include "strategy/ChienLuoc.h"
#include "table/ChoNgoi.h"
#include "table/KichBanChia.h"
#include "table/PhongChoi.h"
#include "tests/support/BaiMau.h"
#include "tests/support/DichVuThu.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chan::test {

// The human seat of these tests: it makes no move unless a test makes one for it.
class NguoiNgoiYen : public ChoNgoi {
public:
    NguoiNgoiYen(PhongChoi& phongChoi, platform::Node& cho) : ChoNgoi(phongChoi, cho) {
        isMay = false;
    }
};

// A headless table with three computer seats, in virtual time.
class BanMay : public DichVuThu {
public:
    // The computer seats' strategy, made per seat (1 to 3); none: the game's own.
    using ChienLuocGhe = std::function<std::unique_ptr<const ChienLuoc>(int viTri)>;

    explicit BanMay(ChienLuocGhe chienLuoc = {});
    ~BanMay();

    std::unique_ptr<PhongChoi> ban;

    PhongChoi& p() { return *ban; }
    ChoNgoi& nguoi() { return ban->nguoiChoi(); }
    May& may(int viTri) { return static_cast<May&>(ban->choNgoi(viTri)); }

    // Starts the first round on a deal of whole hands (seat index 0 to 3; written as "V5 N5").
    void moBan(int cai, const std::array<std::string_view, 4>& tay, std::string_view noc);

    // Runs frames and events in turn until xong holds; false when nothing is left to run first.
    // Every frame checks the table's invariants.
    bool chayDenKhi(const std::function<bool()>& xong);

    // Invariants broken on the way, with the table printed.
    std::vector<std::string> viPham;
};

// Gives the seat a hand and taken cards made of the test's own records, arranged.
void datBai(ChoNgoi& cho, BaiMau& tay, BaiMau& an);

// A view of the card, as the table shows a card on offer, in the seat's discard row.
Bai& hienBai(PhongChoi& ban, ChoNgoi& cho, Card& card);

} // namespace chan::test
