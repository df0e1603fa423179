#pragma once

#include "platform/Actor.h"
#include "platform/Button.h"
#include "platform/Http.h"
#include "platform/ImageDecoder.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Store.h"
#include "platform/TextureWidget.h"
#include "platform/Tween.h"
#include "platform/UrlOpener.h"
#include "shell/BoNhoAnh.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chan {

// A promotion tile: a small picture with a caption advertising another app, which opens its
// link when tapped and bobs gently up and down. Its picture is downloaded once per address and
// kept in the run's memory cache and in the store (Base64 under the SHA-256 of the address),
// so later runs show it at once. A download starts 10 to 149 frames after it is asked for; a
// tile makes at most five attempts in its life. The tile is hidden until it is given content.
class loadAndCacheImage : public platform::Actor {
public:
    using OnLoadCompleted = std::function<void(const BoNhoAnh::Anh&)>;

    static constexpr int SO_LAN_TAI = 5;
    static constexpr int DELAY_MIN = 10;
    static constexpr int DELAY_MAX = 150; // exclusive
    static constexpr int I_DELAY_DAU = 10;
    static constexpr float RONG = 80.0f;
    static constexpr float CAO = 80.0f;
    static constexpr int CO_CHU = 16;
    // The bob: BOB units up and back at BOB_SPEED units a second (0.15 and 0.3 world units at
    // the table's 100 units to one).
    static constexpr std::string_view TWEEN = "Xplane";
    static constexpr float BOB = 15.0f;
    static constexpr double BOB_SPEED = 30.0;

    struct DichVu {
        platform::Scheduler& scheduler;
        platform::Store& store;
        platform::Http& http;
        platform::ImageDecoder& images;
        platform::RandomSource& random;
        platform::Log& log;
        platform::UrlOpener& moLienKet;
        BoNhoAnh& boNho;
    };

    // Builds the tile's nodes under `cha` at `depth` (hidden until setInfo).
    loadAndCacheImage(DichVu dichVu, platform::Node& cha, std::string name, int depth = 0);
    ~loadAndCacheImage() override;

    void setInfo(const std::string& linkImg, const std::string& linkGame, const std::string& txt);
    void loadAndCache(const std::string& _link, bool _isDelay);
    void OnClickMe();
    void makeDelay(int imin, int imax);
    platform::Sequence loadImage(std::string _link);

    // The cache key of a text: the SHA-256 of its UTF-16LE bytes, as 64 lowercase hex digits.
    static std::string getHashSha256(std::string_view text);

    void onFrame() override;

    // --- State, in the order the tile keeps it ---------------------------------------------
    OnLoadCompleted onCompleted;
    std::string sKey;
    int demReload = 0;
    std::string link;
    std::string linkapp;
    bool isStartDelay = false;
    bool isDelay = false;
    int iDelay = I_DELAY_DAU;
    bool isComplete = false;
    platform::Ref<platform::Label> text;
    bool isTween = false;
    std::string newLink;
    std::string newText;

    platform::Ref<platform::Button> nut;
    platform::Ref<platform::TextureWidget> anh;

private:
    // Shows a picture with the caption and link that go with it.
    void hien(const BoNhoAnh::Anh& picture);
    // A picture from bytes, or nullopt with the reason.
    BoNhoAnh::Anh giaiMa(std::string_view bytes, std::string& error);
    void henTai();
    void capNhatKhung();

    DichVu dichVu_;
    std::optional<platform::Tween> tween_;
    // Downloads are numbered; a success ends every one numbered up to dungDen_.
    int luotTai_ = 0;
    int dungDen_ = 0;
    // The store holds something under the key that is not a picture: overwrite it.
    bool boNhoHong_ = false;
};

} // namespace chan
