#include "shell/ManHinh.h"

#include "platform/LocalLeaderboard.h"
#include "platform/NullAdverts.h"
#include "platform/Rng.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/XdgUrlOpener.h"
#include "shell/BoCucBan.h"
#include "shell/DichVuManHinh.h"
#include "shell/Game.h"
#include "shell/QuangCao.h"
#include "shell/SanhCho.h"
#include "views/ThuNghiem.h"

#include <memory>
#include <optional>
#include <string>

namespace chan {

namespace {

// The services every screen of the run shares, the defaults among them owned here. It lives
// while any screen or factory holds it.
struct Chung {
    Chung(platform::Services& services, const NguonManHinh& nguon)
        : quangCao(nguon.quangCao ? *nguon.quangCao : nullAdverts, services.log),
          dichVu{quangCao, bangXepHang(services, nguon), moLienKet(services, nguon), nguon.app,
                 nguon.lienKet} {}

    platform::Leaderboard& bangXepHang(platform::Services& services, const NguonManHinh& nguon) {
        if (nguon.bangXepHang) {
            return *nguon.bangXepHang;
        }
        return localLeaderboard.emplace(services.store, services.log);
    }
    platform::UrlOpener& moLienKet(platform::Services& services, const NguonManHinh& nguon) {
        if (nguon.moLienKet) {
            return *nguon.moLienKet;
        }
        return xdgUrlOpener.emplace(services.scheduler, services.log);
    }

    platform::NullAdverts nullAdverts;
    std::optional<platform::LocalLeaderboard> localLeaderboard;
    std::optional<platform::XdgUrlOpener> xdgUrlOpener;
    QuangCao quangCao;
    DichVuManHinh dichVu;
};

platform::Vec2 beMat(const platform::Screens& screens) {
    return BoCucBan::kichThuocCanh(screens.width(), screens.height());
}

class ManHinhSanhCho final : public platform::Screen {
public:
    ManHinhSanhCho(platform::Services& services, std::shared_ptr<Chung> chung)
        : chung_(std::move(chung)) {
        scene_.setScreenSize(beMat(services.screens));
        chung_->quangCao.adverts().attach(scene_.root(), beMat(services.screens));
        sanhCho_.emplace(services, chung_->quangCao, scene_.root());
        services.screens.setBackHandler([this] { sanhCho_->onClickThoat(); });
        sanhCho_->batDau();
    }
    platform::Scene* scene() override { return &scene_; }

private:
    std::shared_ptr<Chung> chung_;
    platform::Scene scene_;
    std::optional<SanhCho> sanhCho_;
};

class ManHinhPhongChoi final : public platform::Screen {
public:
    ManHinhPhongChoi(platform::Services& services, std::shared_ptr<Chung> chung)
        : chung_(std::move(chung)), randomBoBai_(services.seeds.next()) {
        scene_.setScreenSize(beMat(services.screens));
        chung_->quangCao.adverts().attach(scene_.root(), beMat(services.screens));
        game_.emplace(services, chung_->dichVu, randomBoBai_, scene_.root());
        scene_.applyAnchors();
        services.screens.setBackHandler([this] { game_->onClickBack(); });
        game_->moBan();
    }
    platform::Scene* scene() override { return &scene_; }

private:
    std::shared_ptr<Chung> chung_;
    platform::Rng randomBoBai_;
    platform::Scene scene_;
    std::optional<Game> game_;
};

// The card test layout on the felt, for checking card views by eye and in screenshots.
class ManHinhThuNghiem final : public platform::Screen {
public:
    explicit ManHinhThuNghiem(platform::Services& services) {
        auto& nen = scene_.root().addChild<platform::Sprite>("ban");
        nen.setSpriteName("ban");
        nen.setSize({BoCucBan::RONG, BoCucBan::CAO});
        nen.setDepth(BoCucBan::DEPTH_NEN);
        ThuNghiem::tao(scene_.root(), services.seeds.next(), services.random, services.log);
    }
    platform::Scene* scene() override { return &scene_; }

private:
    platform::Scene scene_;
};

} // namespace

void themManHinh(platform::ScreenDirector& screens, platform::Services& services,
                 const NguonManHinh& nguon) {
    auto chung = std::make_shared<Chung>(services, nguon);
    screens.add(std::string(SanhCho::MAN_HINH),
                [&services, chung] { return std::make_unique<ManHinhSanhCho>(services, chung); });
    screens.add(std::string(Game::MAN_HINH),
                [&services, chung] { return std::make_unique<ManHinhPhongChoi>(services, chung); });
    screens.add(std::string(ThuNghiem::TEN),
                [&services] { return std::make_unique<ManHinhThuNghiem>(services); });
}

} // namespace chan
