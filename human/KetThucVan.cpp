#include "human/KetThucVan.h"

#include "human/NutCuoc.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "table/ChoNgoi.h"
#include "table/PhongChoi.h"
#include "van/KetQuaVan.h"
#include "views/MauBai.h"
#include "widgets/HangSo.h"

#include <algorithm>
#include <utility>

namespace chan {

namespace {

// Layout, in logical units of the 1280 x 720 surface (origin at the centre, y up).
constexpr float LE_NEN = 16.0f; // the plate leaves this much of the screen round it
constexpr platform::Vec2 KICH_THUOC_NEN{1280.0f - LE_NEN, 720.0f - 8.0f};
constexpr float VUNG_CHAM = 100000.0f; // the tap area covers any screen
constexpr platform::Vec2 VI_TRI_QUAT{0.0f, -225.0f};
// Side areas of the card area: the taken rows on the left, the discards on the right.
constexpr platform::Vec2 KICH_THUOC_TRAI{420.0f, 200.0f};
constexpr platform::Vec2 VI_TRI_TRAI{-420.0f, 40.0f};
constexpr platform::Vec2 KICH_THUOC_PHAI{40.0f, 200.0f};
constexpr platform::Vec2 VI_TRI_PHAI{600.0f, 30.0f};
constexpr float SCALE_HANG = 0.55f; // the taken and discard rows, in the side areas
constexpr float O_HANG = 64.0f;     // cell width of those rows, at scale 1
constexpr int SO_BAI_DANH_MOT_DONG = 9;
constexpr platform::Vec2 VI_TRI_NOC{0.0f, -15.0f};
constexpr float O_NOC = 52.0f;
constexpr int SO_NOC_MOT_DONG = 12;

DanhSachBai& taoHang(platform::Node& cha, std::string ten, int depth) {
    auto& hang = cha.addChild<DanhSachBai>(std::move(ten));
    hang.DEPTH(depth);
    return hang;
}

// Ratio thresholds of the side areas' placement, and the offsets that go with them.
constexpr double RAT_RONG = 1.9;
constexpr double RONG = 1.6;

} // namespace

platform::Node& KetThucVan::tao(platform::Node& parent, platform::Log& log, int depth) {
    auto& goc = parent.addChild<platform::Node>(std::string(TEN));
    // The plate is slightly see-through; a second one under it hides the table.
    auto& lot = goc.addChild<platform::Sprite>("lot");
    lot.setSpriteName("panel");
    lot.setSize(KICH_THUOC_NEN);
    lot.setDepth(depth);
    auto& nen = goc.addChild<platform::Button>("nen");
    nen.setSpriteName("panel");
    nen.setSize(KICH_THUOC_NEN);
    nen.setTouchSize(VUNG_CHAM, VUNG_CHAM);
    nen.setDepth(depth + 1);

    const int depthBai = depth + 10;
    auto& the = goc.addChild<platform::Node>("listBai");
    the.setPosition(VI_TRI_NGUOI);
    auto& quat = the.addChild<DanhSachQuat>(log, "dsBaiTay");
    quat.setPosition(VI_TRI_QUAT);
    quat.DEPTH(depthBai + 1000);

    auto& trai = the.addChild<platform::Anchor>("leftBai");
    trai.setSize(KICH_THUOC_TRAI);
    trai.setPosition(VI_TRI_TRAI);
    auto& chanCa = trai.addChild<DanhSachChanCa>("dsChanCa");
    chanCa.setScale(SCALE_HANG);
    chanCa.setPosition(-KICH_THUOC_TRAI.x / 2.0f + 40.0f, 0.0f);
    auto& tren = chanCa.danhSachTren();
    tren.setCellSize(O_HANG, 0.0f);
    tren.DEPTH(depthBai);
    auto& duoi = chanCa.danhSachDuoi();
    duoi.setCellSize(O_HANG, 0.0f);
    duoi.setPosition(0.0f, -90.0f);
    duoi.DEPTH(depthBai);

    auto& phai = the.addChild<platform::Anchor>("rightBai");
    phai.setSize(KICH_THUOC_PHAI);
    phai.setPosition(VI_TRI_PHAI);
    auto& danh = taoHang(phai, "dsDanh", depthBai);
    danh.setScale(SCALE_HANG);
    danh.setCellSize(O_HANG, Bai::KICH_THUOC.y + 20.0f);
    danh.setMaxPerLine(SO_BAI_DANH_MOT_DONG);
    danh.setPosition(-SCALE_HANG * O_HANG * SO_BAI_DANH_MOT_DONG, 0.0f);

    auto& noc = taoHang(the, "dsNoc", depthBai + 200);
    noc.setPosition(VI_TRI_NOC);
    noc.setCellSize(O_NOC, Bai::KICH_THUOC.y + 10.0f);
    noc.setMaxPerLine(SO_NOC_MOT_DONG);
    noc.setCentred(true);

    // Above every card of the card area (the fan lies 1500 and more over its base).
    ChonCuocXuong::tao(goc, depth + 3000);
    HaBai::tao(goc, depth + 10);
    goc.hide();
    return goc;
}

std::optional<std::array<float, 2>> KetThucVan::lechManHinh(int rong, int cao) {
    if (rong <= 0 || cao <= 0) {
        return std::nullopt;
    }
    const double ratio = static_cast<double>(rong) / static_cast<double>(cao);
    if (ratio > RAT_RONG) {
        return std::array<float, 2>{70.0f, -70.0f};
    }
    if (ratio > RONG) {
        return std::array<float, 2>{5.0f, -50.0f};
    }
    return std::nullopt;
}

KetThucVan::KetThucVan(PhongChoi& phongchoi, platform::Node& goc,
                       platform::Leaderboard& bangXepHang, platform::Adverts& quangCao)
    : phongchoi(phongchoi), goc(goc), nen(NutCuoc::con<platform::Button>(goc, "nen")),
      listBai(NutCuoc::con<platform::Node>(goc, "listBai")), quangCao_(quangCao),
      mau_(phongchoi.mauBai() ? phongchoi.mauBai() : Bai::Mau(&MauBai::tao)),
      haBai(NutCuoc::con<platform::Node>(goc, "haBai"), mau_),
      chonCuoc(goc, phongchoi, *this, bangXepHang) {
    dsBaiTay = NutCuoc::con<DanhSachQuat>(*listBai, "dsBaiTay");
    dsNoc = NutCuoc::con<DanhSachBai>(*listBai, "dsNoc");
    leftBai = NutCuoc::con<platform::Anchor>(*listBai, "leftBai");
    rightBai = NutCuoc::con<platform::Anchor>(*listBai, "rightBai");
    dsChanCa = NutCuoc::con<DanhSachChanCa>(*leftBai, "dsChanCa");
    dsDanh = NutCuoc::con<DanhSachBai>(*rightBai, "dsDanh");
    nen->setOnClick([this] { onClick(); });
}

KetThucVan::~KetThucVan() {
    if (nen) {
        nen->setOnClick({});
    }
    if (phongchoi.endGame == this) {
        phongchoi.endGame = nullptr;
    }
}

void KetThucVan::batDau(int rong, int cao) {
    if (rong > 0 && cao > 0) {
        // A wider screen shows a wider surface of the same height: widen the plates to it.
        const float beMat =
            platform::Scene::DEFAULT_HEIGHT * static_cast<float>(rong) / static_cast<float>(cao);
        const float beRong = std::max(KICH_THUOC_NEN.x, beMat - LE_NEN);
        for (const char* ten : {"lot", "nen"}) {
            if (auto* tam = goc ? goc->findChild<platform::Sprite>(ten) : nullptr) {
                tam->setSize(beRong, KICH_THUOC_NEN.y);
            }
        }
    }
    const auto lech = lechManHinh(rong, cao);
    if (!lech) {
        return;
    }
    const float trai = (*lech)[0];
    const float phai = (*lech)[1];
    if (leftBai) {
        leftBai->setEdge(platform::Anchor::Side::Left, 0.0f, trai);
        leftBai->apply();
    }
    if (rightBai) {
        rightBai->setEdge(platform::Anchor::Side::Left, 1.0f, phai);
        rightBai->apply();
    }
}

void KetThucVan::hienVung(bool theBai, bool cuoc, bool ha) {
    if (listBai) {
        listBai->setShown(theBai);
    }
    if (chonCuoc.cacCuoc) {
        chonCuoc.cacCuoc->setShown(cuoc);
    }
    if (chonCuoc.chonCuoc) {
        chonCuoc.chonCuoc->setShown(cuoc);
    }
    if (haBai.goc) {
        haBai.goc->setShown(ha);
    }
}

void KetThucVan::hienBanner() {
    if (hienBannerTrong) {
        quangCao_.requestBanner(HangSo::AA_BANNER_1, platform::Adverts::BannerPlace::Bottom);
        quangCao_.showBanner();
    }
}

void KetThucVan::hienKetThucVan(ChoNgoi& _choNgoi, const DsBai& _listU, const KetQuaVan* daTra) {
    choNgoi = &_choNgoi;
    listU = _listU;
    if (_choNgoi.isMay) {
        if (goc) {
            goc->show();
        }
        hienVung(false, false, true);
        if (listBai) {
            listBai->setPosition(VI_TRI_MAY);
        }
        haBai.addBoBai(_choNgoi.lBaiTrenTay, _choNgoi.lBaiAn, listU);
        if (!daTra) {
            phongchoi.dichVu.log.error("KetThucVan: " + _choNgoi.Ten + " won with no result paid");
            haBai.addCuocXuong({});
            return;
        }
        haBai.addCuocXuong(daTra->text, daTra->diem, {});
        hienBanner();
        if (khiXongVan) {
            khiXongVan(*daTra);
        }
        return;
    }
    hienVung(true, true, false);
    chonCuoc.thongKe = &_choNgoi.thongKe;
    const DsBai an = _choNgoi.lBaiAn;
    const DsBai danh = _choNgoi.LBDanh();
    Hien(_choNgoi.lBaiTrenTay, &an, &danh, true);
    chonCuoc.reStart(&_choNgoi);
    if (listBai) {
        listBai->setPosition(VI_TRI_NGUOI);
    }
}

bool KetThucVan::haBaiThang(const std::string& strCuoc) {
    if (!choNgoi) {
        phongchoi.dichVu.log.error("KetThucVan: a result with no win on show: " + strCuoc);
        return false;
    }
    hienVung(false, false, true);
    haBai.addBoBai(choNgoi->lBaiTrenTay, choNgoi->lBaiAn, listU);
    return true;
}

void KetThucVan::hienKetQuaXuong(const std::string& strCuoc) {
    if (!haBaiThang(strCuoc)) {
        return;
    }
    haBai.addCuocXuong(strCuoc);
    hienBanner();
}

void KetThucVan::hienKetQuaXuong(const KetQuaVan& ketQua) {
    if (!haBaiThang(ketQua.text)) {
        return;
    }
    // The human's results name him only when they speak to him ("Bạn bị treo tranh, ...").
    const bool coTen = choNgoi->isMay || ketQua.text.starts_with(choNgoi->Ten);
    haBai.addCuocXuong(ketQua.text, ketQua.diem, coTen ? std::string_view{} : choNgoi->Ten);
    hienBanner();
    if (khiXongVan) {
        khiXongVan(ketQua);
    }
}

void KetThucVan::HienNoc(const DsBai& _listBaiTrenTay) {
    if (goc) {
        goc->show();
    }
    hienVung(true, false, false);
    if (!dsNoc) {
        return;
    }
    dsNoc->xoaHetBai();
    for (Card* card : _listBaiTrenTay) {
        dsNoc->themBai(taoBai(*card, *dsNoc), true);
    }
}

void KetThucVan::Hien(const DsBai& _listBaiTrenTay, const DsBai* _listAn, const DsBai* _listBaidanh,
                      bool isSx) {
    (void)isSx;
    if (goc) {
        goc->show();
    }
    themBaiTay(_listBaiTrenTay, false);
    if (_listAn) {
        themBaiAn(*_listAn);
    }
    if (_listBaidanh) {
        themBaiDanh(*_listBaidanh);
    }
}

void KetThucVan::HienDebug(const DsBai& _listBaiTrenTay, const DsBai* _listAn,
                           const DsBai* _listBaidanh, bool isSx) {
    const bool xongVan =
        phongchoi.isKetThucVan() && phongchoi.dsDiem && phongchoi.dsDiem->isShown();
    if (!xongVan && !isDebug) {
        return;
    }
    hienVung(true, false, false);
    Hien(_listBaiTrenTay, _listAn, _listBaidanh, isSx);
}

void KetThucVan::hienBaiNguoichoiKhiHoa(const DsBai&, const DsBai*, const DsBai*, bool) {
    if (goc) {
        goc->show();
    }
    hienVung(false, false, false);
    hienBanner();
}

void KetThucVan::onClick() {
    if (chonCuoc.chonCuoc && chonCuoc.chonCuoc->isShown()) {
        return;
    }
    An();
}

void KetThucVan::An() {
    listU.clear();
    if (dsBaiTay) {
        dsBaiTay->xoaHetBai();
    }
    if (dsChanCa) {
        dsChanCa->xoaHetBai();
    }
    if (dsDanh) {
        dsDanh->xoaHetBai();
    }
    if (dsNoc) {
        dsNoc->xoaHetBai();
    }
    if (goc) {
        goc->hide();
    }
    choNgoi = nullptr;
}

void KetThucVan::themBaiTay(const DsBai& _listBai, bool isSx) {
    (void)isSx;
    if (!dsBaiTay) {
        return;
    }
    dsBaiTay->xoaHetBai();
    for (Card* card : _listBai) {
        Bai& bai = taoBai(*card, *dsBaiTay);
        bai.scaleBai(Bai::SCALE_NGUOI_CHOI);
        dsBaiTay->themBai(bai, true);
    }
    dsBaiTay->xoeQuat();
}

void KetThucVan::themBaiAn(const DsBai& _listBai) {
    if (!dsChanCa) {
        return;
    }
    dsChanCa->xoaHetBai();
    for (std::size_t i = 0; 2 * i + 1 < _listBai.size(); ++i) {
        dsChanCa->themBai(*_listBai[2 * i], *_listBai[2 * i + 1], mau_);
    }
    dsChanCa->rePosition();
}

void KetThucVan::themBaiDanh(const DsBai& _listBai) {
    if (!dsDanh) {
        return;
    }
    dsDanh->xoaHetBai();
    for (Card* card : _listBai) {
        dsDanh->themBai(taoBai(*card, *dsDanh), true);
    }
}

Bai& KetThucVan::taoBai(Card& card, platform::Node& choChua) {
    Bai& bai = mau_(choChua);
    bai.capNhatBai(card);
    return bai;
}

} // namespace chan
