#pragma once

#include "cards/Card.h"
#include "van/SuKienVan.h"

#include <string>
#include <string_view>
#include <vector>

namespace chan {

// The words the table uses for cards and moves: a card by its rank's and suit's names ("Nhị
// Vạn", "Bát Sách", "Chi chi"), and one line per move ("Chánh Tổng ăn Nhị Vạn", "Bạn dưới").
class LoiNuoc {
public:
    LoiNuoc() = delete;

    static constexpr std::string_view AN = "ăn";
    static constexpr std::string_view DANH = "đánh";
    static constexpr std::string_view BOC = "bốc";
    static constexpr std::string_view DUOI = "dưới";
    static constexpr std::string_view CHIU = "chíu";
    static constexpr std::string_view TRA_CUA = "trả cửa";
    static constexpr std::string_view U = "ù";
    static constexpr std::string_view CHI_CHI = "Chi chi";

    // "Nhị Vạn" to "Cửu Sách", "Chi chi"; empty for a value the deck does not hold.
    static std::string ten(const Card& card);

    // The line that says what a seat named `cho` did; empty for an event that is no move of a
    // seat (the deal, a drawn round, a payment).
    static std::string cau(const SuKienVan& suKien, std::string_view cho);
    // The cards a move shows beside its line: the card moved first, then the hand cards it
    // went with; none for a win (its whole hand), the deal, a drawn round or a payment.
    static std::vector<const Card*> bai(const SuKienVan& suKien);
};

} // namespace chan
