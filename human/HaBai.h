#pragma once

#include "cards/Card.h"
#include "platform/Colour.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Ref.h"
#include "views/Bai.h"
#include "views/DanhSachBai.h"

#include <string>
#include <string_view>

namespace chan {

// The winning hand laid out: its pairs in one row, its near-pairs in a second and the winning
// cards in a third, with the result line beneath: the result text as judged, the winner's score
// change beside it and, on the human's own win, his name before it as a computer's result
// names its winner.
//
// It binds to a node holding the rows "dsChan", "dsCa", "dsU" and the labels "cuocXuong",
// "thayDoi" and "nguoiThang"; tao() builds one. Card views come from the card template.
class HaBai {
public:
    static constexpr float SCALE = 0.7f;
    static constexpr int CO_CHU = 26;
    static constexpr int CO_CHU_THAY_DOI = 30;
    // The colours of a gain and of a loss.
    static constexpr platform::Colour MAU_DUOC = platform::Colour::rgb(0x9BE39B);
    static constexpr platform::Colour MAU_MAT = platform::Colour::rgb(0xFF9C8A);

    // A score change as the result line shows it: "+14", "−2" (with a minus sign, U+2212),
    // "±0".
    static std::string chuThayDoi(int thayDoi);

    // Builds the lay-out's nodes under parent, drawn from `depth` up.
    static platform::Node& tao(platform::Node& parent, int depth);

    // Throws std::invalid_argument naming a child that `goc` lacks.
    HaBai(platform::Node& goc, Bai::Mau mau);

    // Lays out a winning hand: the hand's pairs then the taken pairs in the pair row, the
    // near-pairs likewise, and the winning cards in their own row. The winning cards are left
    // out of the taken cards, so that each shows once. The seat's own lists are not changed.
    void addBoBai(const DsBai& _listTrenTay, const DsBai& _listAn, const DsBai& _listU);
    // Shows the cards in the row, in order, each scaled to 0.7, and lays it out (the row's
    // earlier views are given the new cards; the rest are made or destroyed).
    void taoDsBai(const DsBai& _listBai, DanhSachBai& dsBai);
    Bai& taoBai(Card& card, platform::Node& choChua);
    // The result line with its text alone.
    void addCuocXuong(const std::string& strCuoc);
    // The result line: the text, the winner's score change and, when given, the winner's name
    // before the text (for a text that does not name him).
    void addCuocXuong(const std::string& strCuoc, int thayDoi, std::string_view tenNguoiThang);

    platform::Ref<platform::Node> goc;
    platform::Ref<DanhSachBai> dsChan;
    platform::Ref<DanhSachBai> dsCa;
    platform::Ref<DanhSachBai> dsU;
    platform::Ref<platform::Label> cuocXuong;
    platform::Ref<platform::Label> thayDoi;
    platform::Ref<platform::Label> nguoiThang;

private:
    Bai::Mau mau_;
};

} // namespace chan
