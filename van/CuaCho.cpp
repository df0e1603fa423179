#include "van/CuaCho.h"

#include "rules/KiemTra.h"

namespace chan {

void CuaCho::vanMoi() {
    thongKe.vanMoi();
    tay.clear();
    an.clear();
    danh.clear();
    duoi.clear();
    danhDuoi.clear();
    hien.clear();
    trangThai = CHUA_DEN_LUOT;
    isDoiU = false;
    isBoU = false;
    isTreoTranh = false;
    isBao = false;
    isUBao = false;
    isUBaoPhat8D2N = false;
    sLoi.clear();
}

void CuaCho::checkDoiU() {
    const int p = KiemTra::soChan(tay, an);
    isDoiU = p >= 5 && p + KiemTra::soCa(tay, an) > 8;
}

} // namespace chan
