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
#include "shell/NhapSoBan.h"
#include "shell/QuangCao.h"
#include "shell/SanhCho.h"
#include "views/ThuNghiem.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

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
    // The deal the lobby asked to play again, for the next table to open.
    std::optional<std::uint64_t> soBanChoiLai;
};

// A fresh deal number for a table: from the run's seeds, so --seed repeats it too.
std::uint64_t soBanMoi(platform::SeedSource& seeds) {
    return 1 + seeds.next() % NhapSoBan::SO_LON_NHAT;
}

// The table's general random source, from its deal number; its deck's generator takes the
// number itself.
std::uint64_t hatChung(std::uint64_t soBan) {
    std::uint64_t s = soBan;
    return platform::Rng::splitmix64(s);
}

platform::Vec2 beMat(const platform::Screens& screens) {
    return BoCucBan::kichThuocCanh(screens.width(), screens.height());
}

// The lobby, and the lobby with the rules or the statistics open on it (screens of their
// own, so that --scene can show them).
class ManHinhSanhCho final : public platform::Screen {
public:
    enum class Mo { KhongGi, HuongDan, ThongKe };

    ManHinhSanhCho(platform::Services& services, std::shared_ptr<Chung> chung, Mo mo)
        : chung_(std::move(chung)) {
        scene_.setScreenSize(beMat(services.screens));
        chung_->quangCao.adverts().attach(scene_.root(), beMat(services.screens));
        sanhCho_.emplace(services, chung_->quangCao, scene_.root());
        sanhCho_->khiChoiLai = [c = chung_.get()](std::uint64_t so) { c->soBanChoiLai = so; };
        services.screens.setBackHandler([this] { sanhCho_->onBack(); });
        sanhCho_->batDau();
        if (mo == Mo::HuongDan) {
            sanhCho_->onClickHuongDan();
        } else if (mo == Mo::ThongKe) {
            sanhCho_->onClickThongKe();
        }
    }
    platform::Scene* scene() override { return &scene_; }

private:
    std::shared_ptr<Chung> chung_;
    platform::Scene scene_;
    std::optional<SanhCho> sanhCho_;
};

class ManHinhPhongChoi final : public platform::Screen {
public:
    // The table's deal number picks its deck's generator and its general random source, so
    // the number alone replays the deal (and every choice of the seats that follows it).
    ManHinhPhongChoi(platform::Services& services, std::shared_ptr<Chung> chung)
        : chung_(std::move(chung)),
          soBan_(
              std::exchange(chung_->soBanChoiLai, std::nullopt).value_or(soBanMoi(services.seeds))),
          randomBoBai_(soBan_),
          randomChung_(hatChung(soBan_)), servicesBan_{services.scheduler, services.store,
                                                       randomChung_,       services.seeds,
                                                       services.log,       services.sound,
                                                       services.vibration, services.screens,
                                                       services.http,      services.images} {
        scene_.setScreenSize(beMat(services.screens));
        chung_->quangCao.adverts().attach(scene_.root(), beMat(services.screens));
        game_.emplace(servicesBan_, chung_->dichVu, randomBoBai_, scene_.root());
        game_->datSoBan(soBan_);
        scene_.applyAnchors();
        services.screens.setBackHandler([this] { game_->phimBack(); });
        services.screens.setCloseHandler([this] { game_->yeuCauThoat(); });
        game_->moBan();
    }
    platform::Scene* scene() override { return &scene_; }

private:
    std::shared_ptr<Chung> chung_;
    std::uint64_t soBan_;
    platform::Rng randomBoBai_;
    platform::Rng randomChung_;
    platform::Services servicesBan_;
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
    using Mo = ManHinhSanhCho::Mo;
    const std::pair<std::string_view, Mo> sanh[] = {
        {SanhCho::MAN_HINH, Mo::KhongGi},
        {HuongDan::TEN, Mo::HuongDan},
        {BangThongKe::TEN, Mo::ThongKe},
    };
    for (const auto& [ten, mo] : sanh) {
        screens.add(std::string(ten), [&services, chung, mo = mo] {
            return std::make_unique<ManHinhSanhCho>(services, chung, mo);
        });
    }
    screens.add(std::string(Game::MAN_HINH),
                [&services, chung] { return std::make_unique<ManHinhPhongChoi>(services, chung); });
    screens.add(std::string(ThuNghiem::TEN),
                [&services] { return std::make_unique<ManHinhThuNghiem>(services); });
}

} // namespace chan
