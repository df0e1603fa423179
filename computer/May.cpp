#include "computer/May.h"

#include "rules/KiemTra.h"
#include "strategy/ChienLuocMay.h"
#include "strategy/TinhDanh.h"
#include "table/PhongChoi.h"

#include <algorithm>
#include <utility>

namespace chan {

static_assert(TinhDanh::TEN_CHONG_NGUOI_CHOI == PhongChoi::TEN_3,
              "the discard choice plays against the human from the third computer seat");

May::May(PhongChoi& phongChoi_, platform::Node& cho)
    : May(phongChoi_, cho, std::make_unique<ChienLuocMay>()) {}

May::May(PhongChoi& phongChoi_, platform::Node& cho, std::unique_ptr<const ChienLuoc> chienLuoc)
    : ChoNgoi(phongChoi_, cho), chienLuoc_(std::move(chienLuoc)) {}

TinhHinh May::tinhHinh(const DsBai& baiCuaTren) const {
    const ChoNgoi& nguoi = phongChoi.nguoiChoi();
    return {.cuaMinh = baiChoNgoi(),
            .ten = Ten,
            .ban = {.baiCuaTren = baiCuaTren,
                    .diemNguoiChoi = nguoi.Diem(),
                    .baiNguoiChoiDanh = nguoi.lBaiDanhDuoi,
                    .mangCacBaiDaDanh = phongChoi.mangCacBaiDaDanh(),
                    .iThuTu = phongChoi.ThuTuNguoiCHoi()}};
}

bool May::trenTay(const Card* card) const {
    return card != nullptr &&
           std::find(lBaiTrenTay.begin(), lBaiTrenTay.end(), card) != lBaiTrenTay.end();
}

Card* May::tinhAn(const Card& moi, bool isBoc) {
    const DsBai& cuaTren = phongChoi.nguoiCuaTren(*this).LBDanh();
    Card* tay = chienLuoc_->chonAn(tinhHinh(cuaTren), moi, isBoc);
    return trenTay(tay) ? tay : nullptr;
}

bool May::tinhDanh() {
    // The row read is that of the seat before the current seat, which is this seat except for
    // the return discard of a claim made out of turn.
    const ChoNgoi& dangDanh = phongChoi.nguoiDangDanh() ? *phongChoi.nguoiDangDanh() : *this;
    const DsBai& cuaTren = phongChoi.nguoiCuaTren(dangDanh).LBDanh();
    Card* card = chienLuoc_->chonDanh(tinhHinh(cuaTren), phongChoi.bobai().xemNoc());
    // No card, or one from outside the hand, would leave the turn hanging: the seat's own last
    // legal card goes instead (nothing, for an empty hand).
    return trenTay(card) ? danh(*card) : ChoNgoi::tinhDanh();
}

int May::kiemTraChiu(const Card& moi) const {
    return KiemTra::sttChiu(moi, lBaiTrenTay);
}

bool May::tudongChiu(Card& moi) {
    if (kiemTraChiu(moi) < 0) {
        return false;
    }
    start(chiu(&moi));
    return true;
}

} // namespace chan
