#include "shell/Game.h"

#include "computer/May.h"
#include "human/NguoiChoi.h"
#include "shell/LienKet.h"
#include "shell/SanhCho.h"
#include "widgets/HangSo.h"

namespace chan {

namespace {

DichVuBan dichVuBan(platform::Services& s, platform::RandomSource& randomBoBai) {
    return DichVuBan{s.scheduler, s.store, s.random, randomBoBai, s.log, s.sound, s.vibration};
}

std::unique_ptr<ChoNgoi> taoChoNgoi(PhongChoi& ban, platform::Node& cho, int viTri) {
    if (viTri == 0) {
        return std::make_unique<NguoiChoi>(ban, cho);
    }
    return std::make_unique<May>(ban, cho);
}

} // namespace

Game::Game(platform::Services& services, DichVuManHinh dichVuManHinh,
           platform::RandomSource& randomBoBai, platform::Node& cha)
    : PhongChoi(dichVuBan(services, randomBoBai), cha, &taoChoNgoi), screens_(services.screens),
      http_(services.http), dichVuManHinh_(dichVuManHinh), boCuc_(*this),
      henGio_(services.scheduler) {
    // The round-end panel goes over the table's pieces; it must go before the table does.
    ketThucVan_ =
        std::make_unique<KetThucVan>(*this, KetThucVan::tao(*goc, services.log),
                                     dichVuManHinh_.bangXepHang, dichVuManHinh_.quangCao.adverts());
    ketThucVan_->hienBannerTrong = SanhCho::hien_banner_trong == 1;
    ketThucVan_->isDebug = isDebug;
    ketThucVan_->batDau(screens_.width(), screens_.height());
    endGame = ketThucVan_.get();

    goGa = boCuc_.goGa;
    goDsCuoc = boCuc_.goDsCuoc;
    caiDat_ = std::make_unique<CaiDat>(*goc, services.store, services.sound, services.log, goGa,
                                       lblLuat, [this] { dichVuManHinh_.quangCao.anBanner(); });
    goCaidat = caiDat_->goc();
    boCuc_.datCaiDat(*caiDat_);
    const loadAndCacheImage::DichVu dichVuO{services.scheduler,
                                            services.store,
                                            services.http,
                                            services.images,
                                            services.random,
                                            services.log,
                                            dichVuManHinh_.moLienKet,
                                            dichVuManHinh_.quangCao.boNhoAnh()};
    quancao1_ = std::make_unique<loadAndCacheImage>(dichVuO, *goc, "quancao1", BoCucBan::DEPTH_NUT);
    quancao1_->nut->setPosition(VI_TRI_QUANG_CAO_1);
    quancao2_ = std::make_unique<loadAndCacheImage>(dichVuO, *goc, "quancao2", BoCucBan::DEPTH_NUT);
    quancao2_->nut->setPosition(VI_TRI_QUANG_CAO_2);
    // The written game gives the tiles no content; the advert network may name a promotion.
    if (const auto khuyenMai = dichVuManHinh_.quangCao.adverts().promotion()) {
        quancao1_->setInfo(khuyenMai->picture, khuyenMai->link, khuyenMai->text);
    }
    apDungManHinh(screens_.width(), screens_.height());
    ganNut();

    // The table screen's own opening steps, before the table's first round.
    dem = 0;
    dichVuManHinh_.quangCao.moBan();
    dichVuManHinh_.quangCao.anBanner();
    themHienQuanCao([this](const std::string& msg) { Game_HienQuanCao(msg); });
    themLoadQuanCao([this] { Game_LoadQuanCao(); });
    setUpGame();
    // The lobby's isLoadXml is never set: the configuration is fetched at every opening.
    if (!SanhCho::isLoadXml) {
        taiCauHinh();
    }
}

void Game::taiCauHinh() {
    const std::string& diaChi = dichVuManHinh_.lienKet.cauHinhQuangCao;
    if (diaChi.empty()) {
        dichVu.log.info("advert configuration: no address set; nothing fetched");
        return;
    }
    // On the screen's own actor: the table stops its sequences between rounds.
    henGio_.start(WaitForRequest(http_.start(diaChi, platform::Http::Kind::Document)));
}

platform::Sequence Game::WaitForRequest(std::shared_ptr<const platform::HttpResult> download) {
    co_await platform::Actor::until(platform::finished(download));
    if (!download->error.empty()) {
        dichVu.log.error("advert configuration: " + download->error);
        co_return;
    }
    dichVu.log.info("advert configuration: " + download->body);
    SanhCho::readXml(download->body);
}

Game::~Game() {
    // The table's sequences may reach the panels below; none may resume while they go.
    stopAllSequences();
    cancelAll();
    quancao1_.reset();
    quancao2_.reset();
    caiDat_.reset();
    ketThucVan_.reset();
}

void Game::ganNut() {
    struct Gan {
        const platform::Ref<platform::Button>& nut;
        void (Game::*handler)();
    };
    const Gan gan[] = {
        {btU, &Game::onClickU},
        {btHuy, &Game::onClickHuy},
        {btDsCuoc, &Game::onClickDsCuoc},
        {boCuc_.btThoat, &Game::onClickBack},
        {boCuc_.btMoi, &Game::onClickNew},
        {boCuc_.btCaiDat, &Game::onClickCaiDat},
        {boCuc_.btVanMoi, &Game::onClickVanMoi},
        {boCuc_.btXemNoc, &Game::onClickXemNoc},
        {boCuc_.btDongDsCuoc, &Game::onClickAnDsCuoc},
        {boCuc_.btBinhChon, &Game::onClickBinhChon},
        {boCuc_.btGopY, &Game::onClickGopY},
        {boCuc_.btTrangMang, &Game::onFeed},
    };
    for (const Gan& g : gan) {
        if (g.nut) {
            g.nut->setOnClick([this, handler = g.handler] { (this->*handler)(); });
        }
    }
}

void Game::setUpGame() {
    if (lblLuat) {
        lblLuat->setText(CaiDat::chuLuat(dichVu.store));
    }
    if (goGa) {
        goGa->setShown(tuyChon(HangSo::KEY_GA, HangSo::MAC_DINH_GA));
    }
}

void Game::onFrame() {
    PhongChoi::onFrame();
    boCuc_.capNhatDiem();
}

// --- Leaving -------------------------------------------------------------------------------------

void Game::onClickBack() {
    if (bThoat) {
        dichVuManHinh_.quangCao.showInterstitialAd(QC_THOAT);
        screens_.load(SANH_CHO);
        return;
    }
    thongBao->hienThongBao(NHAN_LAI_DE_THOAT, THOI_GIAN_BAO_THOAT);
    bThoat = true;
    // On the screen's own timer: the table cancels all of its calls at every round's start and
    // end, which would leave the exit armed for good.
    henGio_.cancel(HUY_THOAT);
    henGio_.schedule(std::string(HUY_THOAT), THOI_GIAN_THOAT, [this] { huyThoat(); });
}

void Game::huyThoat() {
    bThoat = false;
}

// --- Rounds --------------------------------------------------------------------------------------

void Game::onClickNew() {
    if (nguoiDangDanh == &nguoiChoi()) {
        // The start buttons belong to the end of a round; left up, they would start another
        // round at any moment, out of turn.
        if (cacNutBatDauGame) {
            cacNutBatDauGame->hide();
        }
        batDauChoi();
        return;
    }
    thongBao->hienThongBao(CHUA_TOI_LUOT, THOI_GIAN_CHUA_TOI_LUOT);
}

void Game::onClickVanMoi() {
    dichVuManHinh_.quangCao.anBanner();
    if (cacNutBatDauGame) {
        cacNutBatDauGame->hide();
    }
    dichVuManHinh_.quangCao.showInterstitialAd(QC_VAN_MOI);
    batDauChoi();
}

void Game::onClickU() {
    nguoiChoiU();
}

void Game::onClickHuy() {
    nguoiChoiHuy();
}

void Game::_choitiep() {
    start(choiTiep());
}

void Game::onClickXemNoc() {
    if (!endGame) {
        return;
    }
    if (isDebug || (isKetThucVan && dsDiem && dsDiem->isShown())) {
        endGame->HienNoc(bobai().xemNoc());
    }
}

// --- Panels --------------------------------------------------------------------------------------

void Game::onClickDsCuoc() {
    if (!goDsCuoc) {
        return;
    }
    QuangCao& quangCao = dichVuManHinh_.quangCao;
    if (goDsCuoc->isShown()) {
        goDsCuoc->hide();
        quangCao.anBanner();
    } else {
        goDsCuoc->show();
        quangCao.RequestBanner(true);
        quangCao.hienBanner();
    }
}

void Game::onClickAnDsCuoc() {
    if (goDsCuoc) {
        goDsCuoc->hide();
    }
}

void Game::onClickCaiDat() {
    dichVuManHinh_.quangCao.RequestBanner(true);
    dichVuManHinh_.quangCao.hienBanner();
    caiDat_->show();
}

// --- Links ---------------------------------------------------------------------------------------

void Game::onClickBinhChon() {
    moLienKet(dichVuManHinh_.lienKet.trangCuaHang);
}

void Game::onClickGopY() {
    const std::string& email = dichVuManHinh_.lienKet.emailGopY;
    moLienKet(email.empty() ? email : LienKet::gopY(dichVuManHinh_.app, email));
}

void Game::onFeed() {
    caiDat_->show();
    moLienKet(dichVuManHinh_.lienKet.trangMangXaHoi);
}

void Game::moLienKet(const std::string& lienKet) {
    if (lienKet.empty()) {
        thongBao->hienThongBao(LienKet::CHUA_CO_DIA_CHI, LienKet::THOI_GIAN_CHUA_CO_DIA_CHI);
        return;
    }
    dichVuManHinh_.moLienKet.open(lienKet);
}

// --- Adverts -------------------------------------------------------------------------------------

void Game::Game_HienQuanCao(const std::string& msg) {
    dichVuManHinh_.quangCao.showInterstitialAd(msg);
}

void Game::Game_LoadQuanCao() {
    dichVuManHinh_.quangCao.loadInterAds();
}

} // namespace chan
