#include "strategy/ChienLuocMay.h"

#include "strategy/TinhAn.h"
#include "strategy/TinhDanh.h"

namespace chan {

Card* ChienLuocMay::chonAn(const TinhHinh& tinhHinh, const Card& moi, bool isBoc) const {
    const BaiChoNgoi& cua = tinhHinh.cuaMinh;
    return TinhAn::An(moi, cua.lBaiTrenTay, cua.lBaiAn, cua, tinhHinh.ban.baiCuaTren, isBoc);
}

Card* ChienLuocMay::chonDanh(const TinhHinh& tinhHinh, const DsBai& noc) const {
    const BanCongKhai& ban = tinhHinh.ban;
    return TinhDanh::chon(tinhHinh.cuaMinh, tinhHinh.ten, ban.mangCacBaiDaDanh, noc,
                          ban.diemNguoiChoi, ban.baiCuaTren, ban.baiNguoiChoiDanh, ban.iThuTu);
}

} // namespace chan
