// Scoring a won round: the results are judged in van/ and paid here, whether or not a round-end
// panel shows them, under the rules the round was played under (an option changed during the
// round counts from the next one).

#include "rules/KiemTra.h"
#include "table/PhongChoi.h"

namespace chan {

KetQuaVan PhongChoi::traDiemMayU(ChoNgoi& may) {
    ChoNgoi& nguoi = nguoiChoi();
    const KetQuaVan ketQua = KetQuaVan::mayU(may.Ten, may.thongKe, van.luat.ga, nguoi.isBao);
    if (ketQua.diemNguoiChoi != 0) {
        nguoi.Diem(KetQuaVan::cong(nguoi.Diem(), ketQua.diemNguoiChoi));
        van.phat({.loai = SuKienVan::Loai::TraDiem, .cho = 0, .diem = ketQua.diemNguoiChoi});
    }
    may.Diem(KetQuaVan::cong(may.Diem(), ketQua.diem));
    van.phat({.loai = SuKienVan::Loai::TraDiem, .cho = viTri(may), .diem = ketQua.diem});
    return ketQua;
}

std::optional<KetQuaVan> PhongChoi::phatTruocXuong() {
    ChoNgoi& nguoi = nguoiChoi();
    const TongKeNguoiChoi& that = nguoi.thongKe;
    std::optional<KetQuaVan> ketQua;
    if (nguoi.isTreoTranh) {
        ketQua = KetQuaVan::treoTranh();
    }
    const bool choChi =
        KiemTra::soChan(nguoi.lBaiTrenTay, nguoi.lBaiAn) >= KetQuaVan::SO_CHAN_CHO_CHI &&
        that.cardAnCuoi && that.cardAnCuoi->so == Giatri::CHI_CHI;
    if (choChi) {
        nguoi.isUBao = true;
        // "Bỏ ù" stays the reason: its fixed penalty is the one paid.
        if (!nguoi.isUBaoPhat8D2N) {
            nguoi.sLoi = std::string(KetQuaVan::LOI_CHO_CHI);
        }
    }
    if (nguoi.isUBao || nguoi.isBao) {
        // A fault outweighs a treo tranh take: the penalty is paid all the same.
        const int phat = nguoi.isUBaoPhat8D2N ? KetQuaVan::PHAT_BO_U : that.iDiem();
        nguoi.Diem(KetQuaVan::cong(nguoi.Diem(), -phat));
        van.phat({.loai = SuKienVan::Loai::TraDiem, .cho = 0, .diem = -phat});
        ketQua = KetQuaVan::loi(nguoi.sLoi, phat);
    }
    return ketQua;
}

KetQuaVan PhongChoi::traDiemXuong(const TongKeNguoiChoi& tuXuong) {
    ChoNgoi& nguoi = nguoiChoi();
    TongKeNguoiChoi& that = nguoi.thongKe;
    dichVu.log.info(that.sCuoc());
    const KetQuaVan ketQua = KetQuaVan::xuong(that, tuXuong, van.luat.ga, van.luat.u411);
    that.isThong = KetQuaVan::giuThong(ketQua.ketQua);
    nguoi.Diem(KetQuaVan::cong(nguoi.Diem(), ketQua.diem));
    van.phat({.loai = SuKienVan::Loai::TraDiem, .cho = 0, .diem = ketQua.diem});
    return ketQua;
}

} // namespace chan
