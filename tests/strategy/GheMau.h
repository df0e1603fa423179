#pragma once

// A seat's card lists written as text, for the computer's choices: "V5" Vạn 5, "N5" Văn 5,
// "S5" Sách 5, "C" Chi chi; a leading "*" marks a card drawn from the stock.

#include "cards/Card.h"
#include "cards/MangSoCayBai.h"
#include "rules/BaiChoNgoi.h"
#include "rules/KiemTra.h"
#include "tests/support/BaiMau.h"

#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chan::test {

// Cards as text, "*" prefix setting isNoc.
inline BaiMau docDanhSach(std::string_view chu) {
    BaiMau mau;
    std::istringstream vao{std::string(chu)};
    std::string tu;
    while (vao >> tu) {
        const bool noc = tu.front() == '*';
        Card* card = mau.them(noc ? std::string_view(tu).substr(1) : std::string_view(tu));
        card->isNoc = noc;
    }
    return mau;
}

// "S7=2 N5=1": copies of each card shown on the table.
inline MangSoCayBai docMang(std::string_view chu) {
    MangSoCayBai mang{};
    std::istringstream vao{std::string(chu)};
    std::string tu;
    while (vao >> tu) {
        const auto bang = tu.find('=');
        if (bang == std::string::npos) {
            throw std::invalid_argument("not a count: " + tu);
        }
        const Card card = docQuan(std::string_view(tu).substr(0, bang));
        mang[static_cast<std::size_t>(card.chat)][static_cast<std::size_t>(card.so)] =
            std::stoi(tu.substr(bang + 1));
    }
    return mang;
}

// One seat: the hand and the taken cards arranged as the table keeps them.
struct GheMau {
    GheMau(std::string_view tay, std::string_view an, std::string_view danh = {},
           std::string_view duoi = {})
        : tay_(docDanhSach(tay)), an_(docDanhSach(an)), danh_(docDanhSach(danh)),
          duoi_(docDanhSach(duoi)) {
        KiemTra::sapXepTinhU(an_.ds());
        KiemTra::sapXepTinhU(tay_.ds());
    }

    DsBai& tay() { return tay_.ds(); }
    BaiChoNgoi bai() { return {tay_.ds(), an_.ds(), danh_.ds(), duoi_.ds()}; }

private:
    BaiMau tay_;
    BaiMau an_;
    BaiMau danh_;
    BaiMau duoi_;
};

// The first record of the list written as chu; nullptr when none.
inline Card* timQuan(const DsBai& ds, std::string_view chu) {
    const Card mau = docQuan(chu);
    for (Card* card : ds) {
        if (card->cungGiaTri(mau)) {
            return card;
        }
    }
    return nullptr;
}

// The hand and its arrangement marks, to show a choice changed neither.
inline std::string anh(const DsBai& ds) {
    return viet(ds) + " / " + vietDau(ds);
}

} // namespace chan::test
