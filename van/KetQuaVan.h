#pragma once

#include "rules/TongKeNguoiChoi.h"

#include <string>
#include <string_view>

namespace chan {

// The outcome of a won round: the result line and the score changes it brings. Pure functions
// of the tallies and the options, so every line and every number can be checked without a
// table; the table pays what they return and the round-end panel shows it.
struct KetQuaVan {
    // Texts of the result line.
    static constexpr std::string_view U = " ù: ";
    static constexpr std::string_view DIEM = " điểm";
    static constexpr std::string_view GA = " gà";
    static constexpr std::string_view BI_BAO = ". Bạn bị báo: -";
    static constexpr std::string_view THIEU_CUOC = ". Xướng thiếu cước. (";
    static constexpr std::string_view SAI_CUOC = ". Xướng sai. (";
    static constexpr std::string_view THUA_CUOC = ". Xướng thừa cước. (";
    static constexpr std::string_view TREO_TRANH = "Bạn bị treo tranh, 0 điểm";
    static constexpr std::string_view KHONG_DU_4 = "Bạn ù không đủ 4 điểm, bạn bị phạt 11 điểm";
    static constexpr std::string_view LOI = "Lỗi: ";

    static constexpr int DIEM_MOT_GA = 5; // each pot adds this many points
    static constexpr int DIEM_TOI_DA_4_11 = TongKeNguoiChoi::DIEM_TOI_DA_4_11;
    static constexpr int PHAT_4_11 = 11;
    static constexpr int PHAT_BO_U = 12; // the fixed penalty after turning down a win

    // The Chi chi wait: a win on a Chi chi card with this many pairs or more is faulty.
    static constexpr int SO_CHAN_CHO_CHI = 7;
    static constexpr std::string_view LOI_CHO_CHI = "chờ Chi rộng";

    std::string text;
    // The winner's score change.
    int diem = 0;
    // The human's score change when a computer wins and the human was reported.
    int diemNguoiChoi = 0;
    // The judgement of the human's declaration (TongKeNguoiChoi::DUNG_CUOC ...); -1 when
    // nothing was judged.
    int ketQua = -1;

    // A computer seat named `ten` wins with the tally `thongKe`. coGa: pots in play.
    // nguoiChoiBiBao: the human was reported this round and pays the win's points (no pots).
    static KetQuaVan mayU(std::string_view ten, const TongKeNguoiChoi& thongKe, bool coGa,
                          bool nguoiChoiBiBao);

    // The human declared `tuXuong` (its flags and counters) for a win whose real tally is
    // `thongKe`. coGa: pots in play; luat411: the 4-11 rule.
    static KetQuaVan xuong(const TongKeNguoiChoi& thongKe, const TongKeNguoiChoi& tuXuong,
                           bool coGa, bool luat411);
    // A running score after a change, held at the ends of the int range: a score near the
    // limit stays there rather than wrapping round to the other sign.
    static int cong(int diem, int thayDoi);

    // Whether a judgement keeps the winner's streak mark (a right or an incomplete declaration).
    static bool giuThong(int ketQua) {
        return ketQua == TongKeNguoiChoi::DUNG_CUOC || ketQua == TongKeNguoiChoi::THIEU_CUOC;
    }

    // The human's win scores nothing: a treo tranh take this round.
    static KetQuaVan treoTranh();
    // The human's faulty win: the violation's text and the points taken off.
    static KetQuaVan loi(std::string_view sLoi, int diemPhat);
};

} // namespace chan
