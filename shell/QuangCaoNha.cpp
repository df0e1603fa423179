#include "shell/QuangCaoNha.h"

#include "platform/Base64.h"
#include "platform/ConfigFile.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/TextureWidget.h"
#include "shell/loadAndCacheImage.h"

#include <algorithm>
#include <set>
#include <utility>

namespace chan {

namespace {

bool laHttps(std::string_view s) {
    return s.rfind("https://", 0) == 0 && s.size() > 8;
}

// An entry, or nullopt (logged) when it has no picture or breaks the rules.
std::optional<QuangCaoNha::Muc> docMuc(const platform::ConfigFile& doc, const std::string& ten,
                                       platform::Log& log) {
    QuangCaoNha::Muc m{doc.get(ten + ".picture"), doc.get(ten + ".link"), doc.get(ten + ".text")};
    if (m.picture.empty() && m.link.empty() && m.text.empty()) {
        return std::nullopt;
    }
    if (!laHttps(m.picture) || !platform::UrlOpener::allowed(m.picture)) {
        log.error("house adverts: " + ten + " left out: its picture is not an https: address");
        return std::nullopt;
    }
    if (!m.link.empty() && !platform::UrlOpener::allowed(m.link)) {
        log.error("house adverts: " + ten + " left out: its link is not an https: or mailto: link");
        return std::nullopt;
    }
    return m;
}

} // namespace

QuangCaoNha::QuangCaoNha(DichVu dichVu, std::string diaChi)
    : Actor(dichVu.scheduler), dichVu_(dichVu), diaChi_(std::move(diaChi)) {
    if (diaChi_.empty()) {
        return;
    }
    const std::string cached = dichVu_.store.getText(KEY_TAI_LIEU, "");
    if (!cached.empty()) {
        if (std::optional<TaiLieu> doc = docTaiLieu(cached, dichVu_.log)) {
            apDung(std::move(*doc));
        }
    }
    start(taiTaiLieu());
}

QuangCaoNha::~QuangCaoNha() {
    stopAllSequences();
}

std::optional<QuangCaoNha::TaiLieu> QuangCaoNha::docTaiLieu(std::string_view text,
                                                            platform::Log& log) {
    const platform::ConfigFile doc = platform::ConfigFile::parse(text, log, "house adverts");
    TaiLieu t;
    for (int i = 1; i <= SO_MUC; ++i) {
        if (auto m = docMuc(doc, "banner." + std::to_string(i), log)) {
            t.banners.push_back(*m);
        }
        if (auto m = docMuc(doc, "interstitial." + std::to_string(i), log)) {
            t.interstitials.push_back(*m);
        }
    }
    t.khuyenMai = docMuc(doc, "promotion", log);
    if (t.banners.empty() && t.interstitials.empty() && !t.khuyenMai) {
        log.error("house adverts: the document names no usable advert");
        return std::nullopt;
    }
    return t;
}

void QuangCaoNha::apDung(TaiLieu taiLieu) {
    taiLieu_ = std::move(taiLieu);
    bannerTiep_ = 0;
    quangCaoTiep_ = 0;
}

BoNhoAnh::Anh QuangCaoNha::anh(const std::string& diaChi) {
    const std::string key = loadAndCacheImage::getHashSha256(diaChi);
    if (BoNhoAnh::Anh a = boNho_.getTexture(key)) {
        return a;
    }
    const std::string stored = dichVu_.store.getText(key, "");
    if (stored.empty()) {
        return nullptr;
    }
    std::string error = "not Base64";
    const std::optional<std::string> bytes = platform::Base64::decode(stored);
    std::optional<platform::TextureWidget::Pixels> pixels =
        bytes ? dichVu_.images.decode(*bytes, error) : std::nullopt;
    if (!pixels) {
        // Never shown broken: the next fetch replaces it.
        dichVu_.log.error("house adverts: the stored copy of " + diaChi + " is not a picture (" +
                          error + ")");
        return nullptr;
    }
    BoNhoAnh::Anh a = std::make_shared<const platform::TextureWidget::Pixels>(std::move(*pixels));
    boNho_.addTexture(key, a);
    return a;
}

platform::Sequence QuangCaoNha::taiTaiLieu() {
    const std::shared_ptr<const platform::HttpResult> d =
        dichVu_.http.start(diaChi_, platform::Http::Kind::Document);
    co_await until(platform::finished(d));
    if (!d->error.empty()) {
        dichVu_.log.error("house adverts: " + d->error + ": " + diaChi_);
    } else if (std::optional<TaiLieu> doc = docTaiLieu(d->body, dichVu_.log)) {
        dichVu_.store.setText(KEY_TAI_LIEU, d->body);
        apDung(std::move(*doc));
    }
    // Then every picture not yet held, one at a time.
    std::set<std::string> diaChiAnh;
    for (const auto* list : {&taiLieu_.banners, &taiLieu_.interstitials}) {
        for (const Muc& m : *list) {
            diaChiAnh.insert(m.picture);
        }
    }
    for (const std::string& a : diaChiAnh) {
        if (!anh(a)) {
            co_await taiAnh(a);
        }
    }
}

platform::Sequence QuangCaoNha::taiAnh(std::string diaChi) {
    const std::shared_ptr<const platform::HttpResult> d =
        dichVu_.http.start(diaChi, platform::Http::Kind::Picture);
    co_await until(platform::finished(d));
    std::string error = d->error;
    std::optional<platform::TextureWidget::Pixels> pixels;
    if (error.empty()) {
        pixels = dichVu_.images.decode(d->body, error);
    }
    if (!pixels) {
        dichVu_.log.error("house adverts: picture " + diaChi + ": " + error);
        co_return;
    }
    const std::string key = loadAndCacheImage::getHashSha256(diaChi);
    boNho_.addTexture(key,
                      std::make_shared<const platform::TextureWidget::Pixels>(std::move(*pixels)));
    dichVu_.store.setText(key, platform::Base64::encode(d->body));
}

const QuangCaoNha::Muc* QuangCaoNha::sanSang(const std::vector<Muc>& muc, std::size_t& tiep) {
    for (std::size_t i = 0; i < muc.size(); ++i) {
        const Muc& m = muc[(tiep + i) % muc.size()];
        if (anh(m.picture)) {
            tiep = (tiep + i + 1) % muc.size();
            return &m;
        }
    }
    return nullptr;
}

// --- Banner --------------------------------------------------------------------------------------

void QuangCaoNha::requestBanner(std::string_view, BannerPlace place) {
    if (diaChi_.empty()) {
        return;
    }
    hideBanner();
    coBanner_ = true;
    noiBanner_ = place;
    const Muc* m = sanSang(taiLieu_.banners, bannerTiep_);
    mucBanner_ = m ? std::optional<Muc>(*m) : std::nullopt;
}

void QuangCaoNha::showBanner() {
    if (!coBanner_) {
        return;
    }
    hienBanner_ = true;
    veBanner();
}

void QuangCaoNha::hideBanner() {
    hienBanner_ = false;
    if (bannerNut_) {
        bannerNut_->destroy();
    }
}

void QuangCaoNha::veBanner() {
    if (bannerNut_) {
        bannerNut_->destroy();
    }
    if (!goc_ || !hienBanner_ || !mucBanner_) {
        return;
    }
    platform::Button& b = veMuc(*goc_, *mucBanner_, {kichThuoc_.x, CAO_BANNER}, DEPTH_BANNER);
    const float y = kichThuoc_.y / 2.0f - CAO_BANNER / 2.0f;
    b.setPosition(0.0f, noiBanner_ == BannerPlace::Top ? y : -y);
    bannerNut_ = b;
}

// --- Interstitial --------------------------------------------------------------------------------

void QuangCaoNha::loadInterstitial(std::string_view, Loaded loaded) {
    const Muc* m = diaChi_.empty() ? nullptr : sanSang(taiLieu_.interstitials, quangCaoTiep_);
    quangCaoCho_ = m ? std::optional<Muc>(*m) : std::nullopt;
    if (loaded) {
        // Settled on a later turn of the loop, as a network's answer would be.
        const bool ok = m != nullptr;
        schedule("loaded", 0.0, [loaded, ok] { loaded(ok); });
    }
}

void QuangCaoNha::showInterstitial() {
    if (!quangCaoCho_) {
        return;
    }
    quangCaoHien_ = std::exchange(quangCaoCho_, std::nullopt);
    veQuangCao();
}

void QuangCaoNha::veQuangCao() {
    if (quangCaoNut_) {
        quangCaoNut_->destroy();
    }
    if (!goc_ || !quangCaoHien_) {
        return;
    }
    // A screen-wide shield: the game under the panel takes no taps while it shows.
    auto& che = goc_->addChild<platform::Button>("quangCaoNha");
    che.setTouchSize(kichThuoc_ * 4.0f);
    che.setDepth(DEPTH_QUANG_CAO);
    auto& nen = che.addChild<platform::Sprite>("nen");
    nen.setSpriteName("panel");
    nen.setSize(RONG_QUANG_CAO + 40.0f, CAO_QUANG_CAO + 40.0f);
    nen.setDepth(DEPTH_QUANG_CAO);
    veMuc(che, *quangCaoHien_, {RONG_QUANG_CAO, CAO_QUANG_CAO}, DEPTH_QUANG_CAO + 1);
    auto& dong = che.addChild<platform::Button>("btnDong");
    dong.setSpriteName("button");
    dong.setSize(RONG_NUT_DONG, CAO_NUT_DONG);
    dong.setPosition(RONG_QUANG_CAO / 2.0f - RONG_NUT_DONG / 2.0f - 8.0f,
                     CAO_QUANG_CAO / 2.0f - CAO_NUT_DONG / 2.0f - 8.0f);
    dong.setDepth(DEPTH_QUANG_CAO + 5);
    auto& chu = dong.addChild<platform::Label>("text");
    chu.setText(std::string(DONG));
    chu.setDepth(DEPTH_QUANG_CAO + 6);
    dong.setOnClick([this] {
        quangCaoHien_.reset();
        if (quangCaoNut_) {
            quangCaoNut_->destroy();
        }
    });
    quangCaoNut_ = che;
    nutDong_ = dong;
}

// The picture (fitted to the box, its shape kept) with its caption below, tappable when it has a
// link.
platform::Button& QuangCaoNha::veMuc(platform::Node& cha, const Muc& muc, platform::Vec2 hop,
                                     int depth) {
    auto& nut = cha.addChild<platform::Button>("muc");
    nut.setSpriteName("thong-bao");
    nut.setSize(hop);
    nut.setDepth(depth);
    const std::string link = muc.link;
    nut.setOnClick([this, link] {
        if (!link.empty()) {
            dichVu_.moLienKet.open(link);
        }
    });
    const float chu = muc.text.empty() ? 0.0f : std::min(28.0f, hop.y / 4.0f);
    if (BoNhoAnh::Anh a = anh(muc.picture)) {
        auto& hinh = nut.addChild<platform::TextureWidget>("anh");
        const float cao = hop.y - chu - 8.0f;
        const float scale =
            std::min(hop.x / static_cast<float>(a->width), cao / static_cast<float>(a->height));
        hinh.setPixels(a->width, a->height, a->rgba);
        hinh.setSize(static_cast<float>(a->width) * scale, static_cast<float>(a->height) * scale);
        hinh.setPosition(0.0f, chu / 2.0f);
        hinh.setDepth(depth + 1);
    }
    if (!muc.text.empty()) {
        auto& nhan = nut.addChild<platform::Label>("text");
        nhan.setText(muc.text);
        nhan.setFontSize(static_cast<int>(chu * 0.8f));
        nhan.setPosition(0.0f, -hop.y / 2.0f + chu / 2.0f + 2.0f);
        nhan.setDepth(depth + 2);
    }
    return nut;
}

// --- Where to draw -------------------------------------------------------------------------------

void QuangCaoNha::attach(platform::Node& root, platform::Vec2 size) {
    goc_ = platform::Ref<platform::Node>(root);
    kichThuoc_ = size;
    veBanner();
    veQuangCao();
}

std::optional<platform::Adverts::Promotion> QuangCaoNha::promotion() const {
    if (!taiLieu_.khuyenMai) {
        return std::nullopt;
    }
    const Muc& m = *taiLieu_.khuyenMai;
    return Promotion{m.picture, m.link, m.text};
}

} // namespace chan
