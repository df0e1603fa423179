#pragma once

#include "platform/Vec2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Node;

// The advert network: one banner at a time, and interstitials (full-screen adverts) loaded
// ahead and shown between rounds. Unit ids are settings of the caller. Nothing here blocks;
// a network that is absent or fails simply shows nothing.
class Adverts {
public:
    enum class BannerPlace { Top, Bottom };

    // Settles an interstitial load: true when an advert is ready to show.
    using Loaded = std::function<void(bool loaded)>;

    virtual ~Adverts() = default;

    // Destroys the banner if there is one, makes a new one for the unit at the top or the
    // bottom of the screen and starts loading it. It is not shown until showBanner().
    virtual void requestBanner(std::string_view unitId, BannerPlace place) = 0;
    // Shows or hides the banner; nothing when none was requested.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool hasBanner() const = 0;

    // Starts loading an interstitial for the unit; `loaded` (may be empty) runs on the main
    // thread once the load succeeds or fails. A new load replaces a waiting advert.
    virtual void loadInterstitial(std::string_view unitId, Loaded loaded) = 0;
    // Shows the loaded interstitial; nothing when none has loaded.
    virtual void showInterstitial() = 0;

    // A network that draws in the game's own scene is told where: each screen attaches its
    // scene's root (of the given size) when it opens. The network must not outlive its hold on
    // a root that goes (a Ref empties with the node).
    virtual void attach(Node& root, Vec2 size) {
        (void)root;
        (void)size;
    }

    // Another app the network promotes (a picture, the link a tap opens, a caption), if any.
    struct Promotion {
        std::string picture;
        std::string link;
        std::string text;
    };
    virtual std::optional<Promotion> promotion() const { return std::nullopt; }
};

} // namespace platform
