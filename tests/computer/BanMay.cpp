#include "tests/computer/BanMay.h"

#include "rules/KiemTra.h"
#include "tests/support/BaiMau.h"

namespace chan::test {

BanMay::BanMay(ChienLuocGhe chienLuoc) : DichVuThu(11, 12) {
    ban = std::make_unique<PhongChoi>(
        dichVu(), scene.root(),
        [&chienLuoc](PhongChoi& p, platform::Node& cho, int viTri) -> std::unique_ptr<ChoNgoi> {
            if (viTri == 0) {
                return std::make_unique<NguoiNgoiYen>(p, cho);
            }
            if (chienLuoc) {
                return std::make_unique<May>(p, cho, chienLuoc(viTri));
            }
            return std::make_unique<May>(p, cho);
        });
}

BanMay::~BanMay() {
    ban.reset();
    scene.collectGarbage();
}

void BanMay::moBan(int cai, const std::array<std::string_view, 4>& tay, std::string_view noc) {
    KichBanChia kichBan;
    kichBan.cai = cai;
    for (std::size_t i = 0; i < tay.size(); ++i) {
        kichBan.tay[i] = docCacBai(tay[i]);
    }
    kichBan.noc = docCacBai(noc);
    ban->datKichBanChia(std::move(kichBan));
    ban->moBan();
}

bool BanMay::chayDenKhi(const std::function<bool()>& xong) {
    for (;;) {
        // A frame first: the hand-over of a turn is started by the per-frame check.
        scheduler.frame();
        scene.collectGarbage();
        for (const std::string& loi : ban->kiemTraBatBien()) {
            viPham.push_back(loi + "\n" + ban->inBan());
        }
        if (xong()) {
            return true;
        }
        if (!scheduler.runNext()) {
            return false;
        }
    }
}

void datBai(ChoNgoi& cho, BaiMau& tay, BaiMau& an) {
    cho.lBaiTrenTay = tay.ds();
    cho.lBaiAn = an.ds();
    KiemTra::sapXepTinhU(cho.lBaiAn);
    KiemTra::sapXepTinhU(cho.lBaiTrenTay);
}

Bai& hienBai(PhongChoi& ban, ChoNgoi& cho, Card& card) {
    Bai& view = cho.taoBai(card, *cho.dsBaiDanh);
    ban.van.hienThem(cho.viTri(), &card);
    cho.dsBaiDanh->themBai(view, true);
    return view;
}

} // namespace chan::test
