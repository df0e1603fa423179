#pragma once

#include "platform/Adverts.h"
#include "platform/Log.h"
#include "shell/BoNhoAnh.h"

#include <memory>
#include <string_view>

namespace chan {

// The game's use of the advert network, one object for the whole run, shared by the screens:
// the one banner (requested at the top or the bottom, shown and hidden) and the interstitial,
// loaded at each deal and shown at some requests. The show count lives as long as the run; the
// loaded advert belongs to one table screen (moBan() forgets an earlier screen's).
class QuangCao {
public:
    // The request of the table's exit, which always reaches the show step.
    static constexpr std::string_view THOAT = "Thoat";
    static constexpr int DEM_THOAT = 10;

    QuangCao(platform::Adverts& adverts, platform::Log& log);

    platform::Adverts& adverts() const { return adverts_; }
    // The promotion tiles' pictures, kept for the run.
    BoNhoAnh& boNhoAnh() { return boNhoAnh_; }

    // A new banner at the top (or the bottom), not shown yet; the one before is destroyed.
    void RequestBanner(bool isTop);
    void hienBanner();
    // Hides the banner if one exists.
    void anBanner();

    // A table screen opens: no interstitial is waiting for it yet.
    void moBan();
    // Loads an interstitial unless a loaded one is waiting.
    void loadInterAds();
    // Counts a show request; at the threshold (always, for THOAT) shows the waiting advert,
    // if any, and starts the count again.
    void showInterstitialAd(std::string_view msg);

    bool isShowAds() const { return isShowAds_; }
    int countToShowInterstitialAd() const { return count_; }

private:
    platform::Adverts& adverts_;
    platform::Log& log_;
    bool isShowAds_ = false;
    int count_ = 0;
    BoNhoAnh boNhoAnh_;
    // Load results are taken only for the table screen that asked, and only while this lives.
    int ban_ = 0;
    std::shared_ptr<int> song_ = std::make_shared<int>(0);
};

} // namespace chan
