#include "shell/SanhCho.h"

#include "platform/Scene.h"
#include "shell/BoCucBan.h"
#include "widgets/HangSo.h"

#include <string>

namespace chan {

namespace {

constexpr int DEPTH_CHU = 10;
constexpr int DEPTH_THONG_BAO = 100;
constexpr int CO_CHU_NUT = 34;
// The toast goes under the buttons, so the exit button stays in sight for its second press.
constexpr float VI_TRI_THONG_BAO_Y = -290.0f;
constexpr float HANG_2 = -125.0f;

void chuLon(platform::Button& nut) {
    if (auto* chu = nut.findChild<platform::Label>("chu")) {
        chu->setFontSize(CO_CHU_NUT);
    }
}

} // namespace

SanhCho::SanhCho(platform::Services& services, QuangCao& quangCao, platform::Node& cha)
    : Actor(services.scheduler), services_(services), quangCao_(quangCao) {
    auto& goc = cha.addChild<platform::Node>("SanhCho");
    goc_ = goc;
    const platform::Vec2 man =
        cha.scene() ? cha.scene()->screenSize() : platform::Vec2{BoCucBan::RONG, BoCucBan::CAO};
    auto& felt = goc.addChild<platform::Sprite>("ban");
    felt.setSpriteName("ban");
    felt.setSize(man);
    felt.setDepth(BoCucBan::DEPTH_NEN);
    nen = felt;

    auto& tieuDe = goc.addChild<platform::Label>("tieuDe");
    tieuDe.setText(std::string(TIEU_DE));
    tieuDe.setFontSize(120);
    tieuDe.setColour(platform::Colour::rgb(0xF4D58A));
    tieuDe.setPosition(0.0f, 170.0f);
    tieuDe.setDepth(DEPTH_CHU);

    auto& diem = goc.addChild<platform::Label>("lblDiem");
    diem.setFontSize(26);
    diem.setPosition(0.0f, 60.0f);
    diem.setDepth(DEPTH_CHU);
    lblDiem = diem;

    btChoi = BoCucBan::taoNut(goc, "btChoi", CHU_CHOI, {0.0f, -30.0f}, {240.0f, 80.0f}, DEPTH_CHU);
    btChoi->setKey("Return");
    btChoi->setOnClick([this] { choiTiepClick(); });
    chuLon(*btChoi);
    btThoat =
        BoCucBan::taoNut(goc, "btThoat", CHU_THOAT, {0.0f, HANG_2}, {200.0f, 64.0f}, DEPTH_CHU);
    btThoat->setOnClick([this] { onClickThoat(); });
    chuLon(*btThoat);
    btHuongDan = BoCucBan::taoNut(goc, "btHuongDan", CHU_HUONG_DAN, {-260.0f, HANG_2},
                                  {220.0f, 64.0f}, DEPTH_CHU);
    btHuongDan->setKey("F1");
    btHuongDan->setOnClick([this] { onClickHuongDan(); });
    chuLon(*btHuongDan);
    btThongKe = BoCucBan::taoNut(goc, "btThongKe", CHU_THONG_KE, {260.0f, HANG_2}, {220.0f, 64.0f},
                                 DEPTH_CHU);
    btThongKe->setOnClick([this] { onClickThongKe(); });
    chuLon(*btThongKe);
    btChoiLai = BoCucBan::taoNut(goc, "btChoiLai", CHU_CHOI_LAI, {0.0f, -205.0f}, {300.0f, 56.0f},
                                 DEPTH_CHU);
    btChoiLai->setOnClick([this] { onClickChoiLai(); });

    auto& debug = goc.addChild<platform::Label>("textDebug");
    debug.hide();
    textDebug = debug;
    topBanner = goc.addChild<platform::Node>("topBanner");

    platform::Node& toast = ThongBao::tao(goc, DEPTH_THONG_BAO);
    toast.setPosition(0.0f, VI_TRI_THONG_BAO_Y);
    thongBao = std::make_unique<ThongBao>(services.scheduler, toast);
    if (thongBao->Nen) {
        thongBao->Nen->setSpriteName("thong-bao");
    }
    huongDan_ = std::make_unique<HuongDan>(goc);
    bangThongKe_ = std::make_unique<BangThongKe>(goc, ThongKe(services.store));
    nhapSoBan_ = std::make_unique<NhapSoBan>(goc, [this](std::uint64_t so) { choiLai(so); });
    if (platform::Scene* scene = cha.scene()) {
        // Desktop keys with no button: a new round is the play button; quitting needs no
        // question here, as nothing is in progress.
        scene->setShortcut("Ctrl+N", [this] { choiTiepClick(); });
        scene->setShortcut("Ctrl+Q", [this] { services_.screens.quit(); });
    }
}

SanhCho::~SanhCho() {
    if (platform::Scene* scene = goc_ ? goc_->scene() : nullptr) {
        scene->setShortcut("Ctrl+N", {});
        scene->setShortcut("Ctrl+Q", {});
    }
    nhapSoBan_.reset();
    bangThongKe_.reset();
    huongDan_.reset();
    thongBao.reset();
    if (goc_) {
        goc_->destroy();
    }
}

void SanhCho::batDau() {
    const int tieng = services_.store.getInt(HangSo::KEY_TIENG, HangSo::MAC_DINH_TIENG);
    services_.sound.setVolume(tieng == 1 ? 1.0f : 0.0f);
    if (lblDiem) {
        lblDiem->setText("Điểm của bạn: " +
                         std::to_string(services_.store.getInt(HangSo::KEY_DIEM_NGUOI_CHOI,
                                                               HangSo::MAC_DINH_DIEM)));
    }
    if (hien_banner_ngoai == 1) {
        quangCao_.RequestBanner(true);
        quangCao_.hienBanner();
    }
}

void SanhCho::onClickThoat() {
    if (bThoat) {
        services_.screens.quit();
        return;
    }
    thongBao->hienThongBao(NHAN_LAI_DE_THOAT, THOI_GIAN_BAO_THOAT);
    bThoat = true;
    cancel(HUY_THOAT);
    schedule(std::string(HUY_THOAT), THOI_GIAN_THOAT, [this] { huyThoat(); });
}

void SanhCho::huyThoat() {
    bThoat = false;
}

void SanhCho::choiTiepClick() {
    quangCao_.anBanner();
    services_.screens.load(PHONG_CHOI);
}

void SanhCho::huyChoiLai() {
    bChoiMoi = false;
}

void SanhCho::onBack() {
    if (nhapSoBan_->isShown()) {
        nhapSoBan_->dong();
    } else if (bangThongKe_->xacNhan().isShown()) {
        bangThongKe_->xacNhan().dong();
    } else if (bangThongKe_->isShown()) {
        bangThongKe_->dong();
    } else if (huongDan_->isShown()) {
        huongDan_->dong();
    } else {
        onClickThoat();
    }
}

void SanhCho::onClickHuongDan() {
    huongDan_->mo();
}

void SanhCho::onClickThongKe() {
    bangThongKe_->mo();
}

void SanhCho::onClickChoiLai() {
    nhapSoBan_->mo();
}

void SanhCho::choiLai(std::uint64_t soBan) {
    if (khiChoiLai) {
        khiChoiLai(soBan);
    }
    choiTiepClick();
}

void SanhCho::readXml(std::string_view) {}

} // namespace chan
