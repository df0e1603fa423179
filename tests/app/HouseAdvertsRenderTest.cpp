// House adverts drawn for real, as a screenshot draws them: the lobby with its top banner and
// then the interstitial, from a cache of an earlier run and no network.

#include "app/AppScreens.h"
#include "platform/Base64.h"
#include "platform/MemoryLog.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "shell/QuangCaoNha.h"
#include "shell/loadAndCacheImage.h"
#include "tests/sdl/SdlTesting.h"
#include "tests/support/PngBytes.h"

#include <gtest/gtest.h>

namespace chan::test {
namespace {

// Names under the reserved "invalid" domain do not resolve, so no real server can supply these
// pictures.
constexpr const char* TAI_LIEU = "https://example.invalid/adverts.conf";
constexpr const char* BANNER = "https://example.invalid/banner.png";
constexpr const char* QUANG_CAO = "https://example.invalid/full.png";

// Red, green and blue must each lie less than 16 from the wanted value; the fourth component is
// ignored. Against a red of 220, 205 passes and 204 does not.
bool gan(const std::array<std::uint8_t, 4>& p, Rgb c) {
    return std::abs(p[0] - c.r) < 16 && std::abs(p[1] - c.g) < 16 && std::abs(p[2] - c.b) < 16;
}

class HouseAdvertsRenderTest : public ::testing::Test {
protected:
    HouseAdvertsRenderTest() {
        sdltest::useHeadlessDrivers();
        platform::HeadlessHost::Options o;
        o.images = &decoder;
        host.emplace(o);
        platform::Store& store = host->store();
        // The advert document goes into the store as text, with one banner and one interstitial
        // that name their pictures by address.
        store.setText(QuangCaoNha::KEY_TAI_LIEU,
                      std::string("banner.1.picture = ") + BANNER +
                          "\nbanner.1.text = Trang nhà của Chắn\n"
                          "interstitial.1.picture = " +
                          QUANG_CAO + "\ninterstitial.1.link = https://example.invalid/x\n");
        // Each picture is kept as Base64 text under the key that getHashSha256 makes of its
        // address. The two have clearly different colours, so a single pixel tells which one was
        // drawn.
        store.setText(loadAndCacheImage::getHashSha256(BANNER),
                      platform::Base64::encode(pngBytes(468, 60, 0, DO)));
        store.setText(loadAndCacheImage::getHashSha256(QUANG_CAO),
                      platform::Base64::encode(pngBytes(600, 400, 0, XANH)));
        // The adverts are built on the host's own services, after the store has been filled.
        adverts.emplace(QuangCaoNha::DichVu{host->scheduler(), store, host->http(), decoder,
                                            host->log(), links},
                        TAI_LIEU);
        addScreens(host->screens(), host->services(), platform::ConfigFile{}, &*adverts, &links);
    }
    // The screens were given pointers to adverts and links, so they are closed while both still
    // exist.
    ~HouseAdvertsRenderTest() override { host->screens().close(); }

    // Call this only once a screen is loaded: neither pointer is checked.
    const platform::Scene& canh() { return *host->screens().screen()->scene(); }
    // The pictures are left in the build directory to be looked at; the test itself reads pixels
    // from memory.
    void luu(const char* ten) { picture.savePng(std::string(CHAN_BINARY_DIR "/") + ten); }

    static constexpr Rgb DO{220, 30, 30};
    static constexpr Rgb XANH{30, 200, 60};
    platform::sdl::SdlImageDecoder decoder;
    platform::RecordingUrlOpener links;
    // Both are optional because they are built in the constructor's body: the host needs its
    // options first, and the adverts need the host. Members are destroyed in reverse, so adverts
    // goes before host.
    std::optional<platform::HeadlessHost> host;
    std::optional<QuangCaoNha> adverts;
    platform::MemoryLog veLog;
    platform::sdl::Offscreen picture{platform::sdl::AssetFiles::in(CHAN_SOURCE_DIR "/assets"),
                                     veLog};
};

TEST_F(HouseAdvertsRenderTest, LobbyBannerAndInterstitialAreDrawn) {
    host->screens().load("MainMenu");
    host->runFor(1.0);
    ASSERT_TRUE(adverts->banner());
    picture.render(canh());
    luu("house-advert-banner.png");
    // The banner's picture in the top strip, and nothing of it lower down.
    EXPECT_TRUE(gan(picture.pixel(640, 36), DO));
    EXPECT_FALSE(gan(picture.pixel(640, 200), DO));

    bool loaded = false;
    // The callback writes to a local variable, and the load has to report within the next 0.1
    // seconds of the host's run. Showing comes only after that success.
    adverts->loadInterstitial("unit", [&](bool ok) { loaded = ok; });
    host->runFor(0.1);
    ASSERT_TRUE(loaded);
    adverts->showInterstitial();
    host->runFor(0.1);
    picture.render(canh());
    luu("house-advert-interstitial.png");
    // A 600 by 400 picture centred on (640, 360) at its own size would cover x from 340 to 940 and
    // y from 160 to 560, so both points are inside it and (40, 600) is outside.
    EXPECT_TRUE(gan(picture.pixel(640, 360), XANH));
    EXPECT_TRUE(gan(picture.pixel(400, 250), XANH));
    // Beside the panel, the lobby still shows.
    EXPECT_FALSE(gan(picture.pixel(40, 600), XANH));
    // The message calls front() only when the check fails, that is, when the list has an entry.
    EXPECT_TRUE(veLog.errors().empty()) << veLog.errors().front();
}

} // namespace
} // namespace chan::test
