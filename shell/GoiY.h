#pragma once

#include "cards/Card.h"
#include "platform/Ref.h"
#include "views/Bai.h"
#include "views/DanhSachQuat.h"

#include <vector>

namespace chan {

class DanhSachQuat;
class PhongChoi;

// The learner's hint: while a card is on offer to the human, the cards of his fan that the
// rules let him take it with are marked (from the model's list of his moves). Nothing else
// changes: the buttons, the moves and their checks stay as they are.
class GoiY {
public:
    // bat: the option's stored value when the table opens.
    GoiY(PhongChoi& ban, bool bat);

    void datBat(bool bat);
    bool bat() const { return bat_; }
    // Once per frame: marks the fan again when what it depends on changed.
    void capNhat();

    // The hand cards the rules let the human take the card on offer with now (none when no card
    // is on offer to him).
    static std::vector<const Card*> cacBaiAnDuoc(const PhongChoi& ban);

private:
    PhongChoi& ban_;
    platform::Ref<DanhSachQuat> quat_; // the human's fan
    bool bat_;
    // What the marks were made from: the round, the card on offer, whether the human may take,
    // his hand's size and the fan's size.
    struct Khoa {
        int van = -1;
        const Card* moi = nullptr;
        bool mo = false;
        std::size_t tay = 0;
        std::size_t quat = 0;
        bool bat = false;
        bool operator==(const Khoa&) const = default;
    };
    Khoa khoa_;
    // The views marked now, wherever they went since (a card taken with leaves the fan).
    std::vector<platform::Ref<Bai>> danhDau_;
};

} // namespace chan
