#include "van/CuaCho.h"

#include "rules/KiemTra.h"

#include <array>

namespace chan {

const char* CuaCho::tenTrangThai(int trangThai) {
    static constexpr std::array<const char*, 7> TEN = {
        "CHUA_DEN_LUOT", "DEN_LUOT", "AN", "BOC_BAI", "CHIU", "DA_DANH", "DUOI"};
    return trangThai >= 0 && trangThai < 7 ? TEN[static_cast<std::size_t>(trangThai)] : "?";
}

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
