#pragma once

#include "platform/Actor.h"
#include "platform/Adverts.h"
#include "platform/Button.h"
#include "platform/Http.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Store.h"
#include "platform/UrlOpener.h"
#include "platform/Vec2.h"
#include "shell/BoNhoAnh.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// House adverts: banners (a strip at the top or the bottom of the screen) and interstitials (a
// full-screen panel with a close button) for the maker's own pages, drawn in the game's scene.
// What they show comes from an advert document fetched once a run from a configured address,
// and is kept in the store with its pictures, so offline play shows the cached ones. Nothing
// about the player is sent: the document and the pictures are plain GETs.
//
// The document is lines of `key = value`:
//   banner.N.picture, banner.N.link, banner.N.text          (N from 1 to 9)
//   interstitial.N.picture, interstitial.N.link, interstitial.N.text
//   promotion.picture, promotion.link, promotion.text       (the promotion tile's content)
// Pictures are https: addresses; links are https: or mailto: links the URL opener accepts. An
// entry that breaks these rules is left out (logged); a document with no usable entry is
// refused whole and the cached one kept.
class QuangCaoNha final : public platform::Adverts, private platform::Actor {
public:
    static constexpr std::string_view KEY_TAI_LIEU = "quang_cao_nha";
    static constexpr int SO_MUC = 9;
    static constexpr float CAO_BANNER = 96.0f;
    static constexpr float RONG_QUANG_CAO = 900.0f;
    static constexpr float CAO_QUANG_CAO = 500.0f;
    static constexpr int DEPTH_BANNER = 8000;
    static constexpr int DEPTH_QUANG_CAO = 8500;
    // The interstitial's close button, in the panel's top right corner, over the picture.
    static constexpr std::string_view DONG = "Đóng";
    static constexpr float RONG_NUT_DONG = 160.0f;
    static constexpr float CAO_NUT_DONG = 56.0f;

    struct Muc {
        std::string picture;
        std::string link;
        std::string text;
    };
    struct TaiLieu {
        std::vector<Muc> banners;
        std::vector<Muc> interstitials;
        std::optional<Muc> khuyenMai;
    };

    struct DichVu {
        platform::Scheduler& scheduler;
        platform::Store& store;
        platform::Http& http;
        platform::ImageDecoder& images;
        platform::Log& log;
        platform::UrlOpener& moLienKet;
    };

    // diaChi: the document's address; empty shows nothing and fetches nothing.
    QuangCaoNha(DichVu dichVu, std::string diaChi);
    ~QuangCaoNha() override;

    // The usable entries of a document; nullopt (logged) when it has none.
    static std::optional<TaiLieu> docTaiLieu(std::string_view text, platform::Log& log);

    void requestBanner(std::string_view unitId, BannerPlace place) override;
    void showBanner() override;
    void hideBanner() override;
    bool hasBanner() const override { return coBanner_; }
    void loadInterstitial(std::string_view unitId, Loaded loaded) override;
    void showInterstitial() override;
    void attach(platform::Node& root, platform::Vec2 size) override;
    std::optional<Promotion> promotion() const override;

    const TaiLieu& taiLieu() const { return taiLieu_; }
    // The drawn banner and interstitial; empty when none is drawn.
    const platform::Ref<platform::Button>& banner() const { return bannerNut_; }
    const platform::Ref<platform::Button>& quangCao() const { return quangCaoNut_; }
    // The close button of the drawn interstitial.
    const platform::Ref<platform::Button>& nutDong() const { return nutDong_; }

private:
    void apDung(TaiLieu taiLieu);
    // The picture of an address from memory or the store; null when not there (yet).
    BoNhoAnh::Anh anh(const std::string& diaChi);
    platform::Sequence taiTaiLieu();
    platform::Sequence taiAnh(std::string diaChi);
    const Muc* sanSang(const std::vector<Muc>& muc, std::size_t& tiep);
    void veBanner();
    void veQuangCao();
    platform::Button& veMuc(platform::Node& cha, const Muc& muc, platform::Vec2 kichThuoc,
                            int depth);

    DichVu dichVu_;
    std::string diaChi_;
    TaiLieu taiLieu_;
    BoNhoAnh boNho_;

    // The current screen's root: empty once that screen has gone.
    platform::Ref<platform::Node> goc_;
    platform::Vec2 kichThuoc_{1280.0f, 720.0f};

    bool coBanner_ = false;
    bool hienBanner_ = false;
    BannerPlace noiBanner_ = BannerPlace::Top;
    std::optional<Muc> mucBanner_;
    std::size_t bannerTiep_ = 0;
    platform::Ref<platform::Button> bannerNut_;

    std::optional<Muc> quangCaoCho_;
    std::optional<Muc> quangCaoHien_;
    std::size_t quangCaoTiep_ = 0;
    platform::Ref<platform::Button> quangCaoNut_;
    platform::Ref<platform::Button> nutDong_;
};

} // namespace chan
