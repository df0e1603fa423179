// A computer's win as the table pays it: the result line and both score changes.

#include "van/KetQuaVan.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

using chan::KetQuaVan;
using chan::TongKeNguoiChoi;

TongKeNguoiChoi leo() { // Có Lèo: 5 points, no pot
    TongKeNguoiChoi t;
    t.vanMoi();
    t.iSoLeo = 1;
    return t;
}

TongKeNguoiChoi bachThuChi() { // Chì and Bạch thủ: 5 points, 1 pot
    TongKeNguoiChoi t;
    t.vanMoi();
    t.isBachThu = true;
    t.isChi = true;
    return t;
}

struct Ca {
    const char* ten;
    TongKeNguoiChoi thongKe;
    bool coGa;
    bool biBao;
    std::string text;
    int diem;
    int diemNguoiChoi;
};

TEST(KetQuaMayU, ResultLineAndScoreChanges) {
    const Ca cases[] = {
        {"noPot", leo(), true, false, "Chánh Tổng ù: Có Lèo, 5 điểm", 5, 0},
        {"potsOn", bachThuChi(), true, false, "Chánh Tổng ù: Chì, Bạch thủ 1 gà, 10 điểm", 10, 0},
        {"potsOff", bachThuChi(), false, false, "Chánh Tổng ù: Chì, Bạch thủ, 5 điểm", 5, 0},
        // The reported human pays the points without the pot bonus.
        {"reported", bachThuChi(), true, true,
         "Chánh Tổng ù: Chì, Bạch thủ 1 gà, 10 điểm. Bạn bị báo: -5", 10, -5},
        {"reportedPotsOff", bachThuChi(), false, true,
         "Chánh Tổng ù: Chì, Bạch thủ, 5 điểm. Bạn bị báo: -5", 5, -5},
        {"plainWinReported", TongKeNguoiChoi{}, true, true,
         "Chánh Tổng ù: Xuông, 2 điểm. Bạn bị báo: -2", 2, -2},
    };
    for (const Ca& c : cases) {
        SCOPED_TRACE(c.ten);
        const KetQuaVan kq = KetQuaVan::mayU("Chánh Tổng", c.thongKe, c.coGa, c.biBao);
        EXPECT_EQ(kq.text, c.text);
        EXPECT_EQ(kq.diem, c.diem);
        EXPECT_EQ(kq.diemNguoiChoi, c.diemNguoiChoi);
        EXPECT_EQ(kq.ketQua, -1);
    }
}

// Scores held near the ends of the int range stay there instead of changing sign.
TEST(KetQuaVanCong, AScoreStopsAtTheEndsOfTheRange) {
    const struct {
        int diem;
        int thayDoi;
        int sau;
    } cases[] = {
        {5, -7, -2},
        {INT_MAX - 3, 3, INT_MAX},
        {INT_MAX - 3, 5, INT_MAX},
        {INT_MAX, 12, INT_MAX},
        {INT_MIN + 2, -11, INT_MIN},
        {INT_MIN, -12, INT_MIN},
        {INT_MIN, INT_MAX, -1},
        {INT_MAX, -12, INT_MAX - 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KetQuaVan::cong(c.diem, c.thayDoi), c.sau) << c.diem << " + " << c.thayDoi;
    }
}

} // namespace
