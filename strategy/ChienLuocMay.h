#pragma once

#include "strategy/ChienLuoc.h"

namespace chan {

// The game's own computer play: the take choice of TinhAn and the discard choice of TinhDanh.
class ChienLuocMay : public ChienLuoc {
public:
    Card* chonAn(const TinhHinh& tinhHinh, const Card& moi, bool isBoc) const override;
    Card* chonDanh(const TinhHinh& tinhHinh, const DsBai& noc) const override;
};

} // namespace chan
