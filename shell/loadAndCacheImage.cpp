#include "shell/loadAndCacheImage.h"

#include "platform/Base64.h"
#include "platform/Sha256.h"
#include "platform/Utf8.h"

#include <stdexcept>

namespace chan {

loadAndCacheImage::loadAndCacheImage(DichVu dichVu, platform::Node& cha, std::string name,
                                     int depth)
    : Actor(dichVu.scheduler), dichVu_(dichVu) {
    auto& button = cha.addChild<platform::Button>(std::move(name));
    button.setDepth(depth);
    button.setSize(RONG, CAO);
    button.setOnClick([this] { OnClickMe(); });
    auto& picture = button.addChild<platform::TextureWidget>("anh");
    picture.setSize(RONG, CAO);
    picture.setDepth(depth + 1);
    auto& caption = button.addChild<platform::Label>("text");
    caption.setFontSize(CO_CHU);
    caption.setDepth(depth + 1);
    caption.setPosition(0.0f, -CAO / 2 - CO_CHU * 0.75f);
    button.hide();
    nut = button;
    anh = picture;
    text = caption;
}

loadAndCacheImage::~loadAndCacheImage() {
    stopAllSequences();
}

std::string loadAndCacheImage::getHashSha256(std::string_view s) {
    return platform::Sha256::hex(platform::Utf8::toUtf16le(s));
}

void loadAndCacheImage::setInfo(const std::string& linkImg, const std::string& linkGame,
                                const std::string& txt) {
    newLink = linkGame;
    newText = txt;
    loadAndCache(linkImg, false);
    if (linkapp.empty()) {
        if (text) {
            text->setText(txt);
        }
        linkapp = linkGame;
    }
    if (nut) {
        nut->show();
        if (!isTween) {
            const platform::Vec2 from = nut->position();
            tween_.emplace(dichVu_.scheduler, platform::Ref<platform::Node>(nut.get()),
                           std::string(TWEEN), from, platform::Vec2{from.x, from.y + BOB},
                           BOB_SPEED);
        }
    }
    isTween = true;
}

void loadAndCacheImage::loadAndCache(const std::string& _link, bool _isDelay) {
    dichVu_.log.info(_link);
    link = _link;
    isDelay = _isDelay;
    sKey = getHashSha256(_link);
    dichVu_.log.info(_link + "  " + sKey);
    if (BoNhoAnh::Anh picture = dichVu_.boNho.getTexture(sKey)) {
        dichVu_.log.info("da co ");
        hien(picture);
        return;
    }
    dichVu_.log.info("chua co anh  ");
    const std::string stored = dichVu_.store.getText(sKey, "");
    if (!stored.empty()) {
        std::string error;
        const std::optional<std::string> bytes = platform::Base64::decode(stored);
        BoNhoAnh::Anh picture = bytes ? giaiMa(*bytes, error) : nullptr;
        if (picture) {
            dichVu_.boNho.addTexture(sKey, picture);
            hien(picture);
            return;
        }
        // A broken copy is never shown: fetched again, and replaced once that succeeds.
        dichVu_.log.error("load image error: the stored copy is not a picture (" +
                          (bytes ? error : std::string("not Base64")) + "): " + _link);
        boNhoHong_ = true;
    }
    henTai();
}

void loadAndCacheImage::henTai() {
    isStartDelay = true;
    isDelay = true;
    iDelay = dichVu_.random.range(DELAY_MIN, DELAY_MAX);
    capNhatKhung();
}

void loadAndCacheImage::makeDelay(int imin, int imax) {
    isStartDelay = true;
    isDelay = true;
    iDelay = dichVu_.random.range(imin, imax);
    capNhatKhung();
}

void loadAndCacheImage::capNhatKhung() {
    requestFrames(isStartDelay && isDelay);
}

void loadAndCacheImage::onFrame() {
    if (!isStartDelay) {
        return;
    }
    if (isComplete) {
        isStartDelay = false;
    }
    if (!isDelay) {
        capNhatKhung();
        return;
    }
    --iDelay;
    if (iDelay <= 0) {
        isStartDelay = false;
        capNhatKhung();
        start(loadImage(link));
    }
}

platform::Sequence loadAndCacheImage::loadImage(std::string _link) {
    ++demReload;
    const int luot = ++luotTai_;
    const std::shared_ptr<const platform::HttpResult> download =
        dichVu_.http.start(_link, platform::Http::Kind::Picture);
    co_await until(platform::finished(download));
    if (luot <= dungDen_) {
        co_return; // stopped by another download's success
    }
    if (download->error.size() < 2) {
        std::string error;
        BoNhoAnh::Anh picture = giaiMa(download->body, error);
        if (picture) {
            isComplete = true;
            // Every other download of this tile ends here; this one ends with this step.
            dungDen_ = luotTai_;
            hien(picture);
            dichVu_.boNho.addTexture(sKey, picture);
            if (boNhoHong_ || dichVu_.store.getText(sKey, "").empty()) {
                dichVu_.store.setText(sKey, platform::Base64::encode(download->body));
                boNhoHong_ = false;
            }
            co_return;
        }
        dichVu_.log.error("load image error:" + error + ": " + _link);
        if (demReload <= SO_LAN_TAI - 1 && !isComplete) {
            loadAndCache(link, true);
        }
        co_return;
    }
    dichVu_.log.error("load image failed: " + download->error + ": " + _link);
    if (demReload < SO_LAN_TAI) {
        loadAndCache(link, true);
    }
}

BoNhoAnh::Anh loadAndCacheImage::giaiMa(std::string_view bytes, std::string& error) {
    std::optional<platform::TextureWidget::Pixels> pixels = dichVu_.images.decode(bytes, error);
    if (!pixels) {
        return nullptr;
    }
    return std::make_shared<const platform::TextureWidget::Pixels>(std::move(*pixels));
}

void loadAndCacheImage::hien(const BoNhoAnh::Anh& picture) {
    if (anh) {
        try {
            anh->setPixels(picture->width, picture->height, picture->rgba);
        } catch (const std::invalid_argument& e) {
            dichVu_.log.error(std::string("load image error:") + e.what() + ": " + link);
            return;
        }
    }
    if (text) {
        text->setText(newText);
    }
    linkapp = newLink;
}

void loadAndCacheImage::OnClickMe() {
    dichVu_.log.info("onclick " + linkapp);
    if (!linkapp.empty()) {
        dichVu_.moLienKet.open(linkapp);
    }
}

} // namespace chan
