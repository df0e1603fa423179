/*
 * Turns the tally of a won hand into a result line and signed score changes, keeping no state
 * between calls. The builders start from a fresh KetQuaVan and set only the fields their case
 * needs, so the rest keep their defaults. Pots are added to points and text only when coGa is set.
 * A declaration is judged against the real tally but valued from the declared one.
 */
#include "van/KetQuaVan.h"

#include <algorithm>
#include <limits>

namespace chan {

namespace {

std::string so(int n) {
    return std::to_string(n);
}

} // namespace

int KetQuaVan::cong(int diem, int thayDoi) {
    // The sum is made in long long because two ints can overflow int; INT_MAX plus 5 comes back as
    // INT_MAX.
    const long long tong = static_cast<long long>(diem) + thayDoi;
    return static_cast<int>(std::clamp<long long>(tong, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

KetQuaVan KetQuaVan::mayU(std::string_view ten, const TongKeNguoiChoi& thongKe, bool coGa,
                          bool nguoiChoiBiBao) {
    KetQuaVan kq;
    const int p = thongKe.iDiem();
    std::string s;
    if (nguoiChoiBiBao) {
        s = std::string(BI_BAO) + so(p);
        kq.diemNguoiChoi = -p;
    }
    kq.text = std::string(ten) + std::string(U) + thongKe.sCuoc();
    const int d = coGa ? thongKe.soGa() : 0;
    if (d > 0) {
        // With p = 6 and two pots the winner gets 6 + 5 * 2 = 16, while a reported human loses
        // only 6.
        kq.diem = p + DIEM_MOT_GA * d;
        kq.text += " " + so(d) + std::string(GA) + ", " + so(kq.diem) + std::string(DIEM) + s;
    } else {
        kq.diem = p;
        kq.text += ", " + so(p) + std::string(DIEM) + s;
    }
    return kq;
}

KetQuaVan KetQuaVan::xuong(const TongKeNguoiChoi& thongKe, const TongKeNguoiChoi& tuXuong,
                           bool coGa, bool luat411) {
    const TongKeNguoiChoi::DsCuoc ds = tuXuong.dsCuocNguoiDung();
    const int chiu = tuXuong.iSoChiu;
    const int bon = tuXuong.iSoAnBon;
    const int leo = tuXuong.iSoLeo;
    const int tom = tuXuong.iSoTom;

    std::string s = TongKeNguoiChoi::sCuoc(ds, chiu, bon, leo, tom);
    std::string s2 = thongKe.sCuoc();
    KetQuaVan kq;
    kq.ketQua = thongKe.kiemTraCaCuoc(ds, chiu, bon, leo, tom);
    TongKeNguoiChoi::DsCuoc sapXep = ds; // iDiem sorts its list
    int c = TongKeNguoiChoi::iDiem(sapXep, chiu, bon, leo, tom);
    if (coGa) {
        const int d = tuXuong.soGa();
        if (d > 0) {
            s += " " + so(d) + std::string(GA);
        }
        const int e = thongKe.soGa();
        if (e > 0) {
            s2 += " " + so(e) + std::string(GA);
        }
        // Only the declared pots are valued; the real number e goes no further than the text.
        c += DIEM_MOT_GA * d;
    }

    switch (kq.ketQua) {
    case TongKeNguoiChoi::DUNG_CUOC:
        kq.text = s + ", " + so(c) + std::string(DIEM);
        kq.diem = c;
        break;
    case TongKeNguoiChoi::THIEU_CUOC:
        kq.text = s + ", " + so(c) + std::string(DIEM) + std::string(THIEU_CUOC) + s2 + ")";
        // An incomplete declaration is paid as declared, and the real hand is only shown in the
        // brackets.
        kq.diem = c;
        break;
    case TongKeNguoiChoi::SAI_CUOC:
        kq.text = s + std::string(SAI_CUOC) + s2 + ")";
        // The whole declared value is lost, pots included: 8 points and one pot give c = 13 and a
        // change of -13.
        kq.diem = -c;
        break;
    default: // THUA_CUOC
        kq.text = s + std::string(THUA_CUOC) + s2 + ")";
        kq.diem = -c;
        break;
    }

    // Comes after the switch because it replaces the text and score set there. ketQua is kept, and
    // a wrong or excessive declaration keeps its own penalty.
    if (luat411 && giuThong(kq.ketQua) && c <= DIEM_TOI_DA_4_11) {
        kq.text = std::string(KHONG_DU_4);
        kq.diem = -PHAT_4_11;
    }
    return kq;
}

KetQuaVan KetQuaVan::treoTranh() {
    KetQuaVan kq;
    kq.text = std::string(TREO_TRANH);
    return kq;
}

KetQuaVan KetQuaVan::loi(std::string_view sLoi, int diemPhat) {
    KetQuaVan kq;
    // diemPhat is given as a positive number: 12 is shown and stored as -12.
    kq.text = std::string(LOI) + std::string(sLoi) + ", -" + so(diemPhat) + std::string(DIEM);
    kq.diem = -diemPhat;
    return kq;
}

} // namespace chan
