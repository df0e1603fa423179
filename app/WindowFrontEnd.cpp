#include "app/WindowFrontEnd.h"

#ifdef CHAN_WITH_SDL
#include "app/AppScreens.h"
#include "app/HttpOnFirstUse.h"
#include "platform/AssetDir.h"
#include "platform/CurlHttp.h"
#include "platform/DataDir.h"
#include "platform/ShakingVibration.h"
#include "platform/SilentSound.h"
#include "platform/XdgUrlOpener.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/MixerSound.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowStart.h"
#include "shell/LienKet.h"
#include "shell/QuangCaoNha.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#endif

namespace chan {

#ifdef CHAN_WITH_SDL
struct EarlyWindow {
    platform::sdl::Window::Options window;
    std::unique_ptr<platform::sdl::WindowStart> start;
};
#else
struct EarlyWindow {};
#endif

void EarlyWindowDeleter::operator()(EarlyWindow* early) const {
    delete early;
}

#ifdef CHAN_WITH_SDL
namespace {

// $CHAN_ASSET_DIR, else the installed copy beside the binary, else the source tree.
std::filesystem::path assetDir() {
    return platform::AssetDir::choose(platform::DataDir::processEnvironment("CHAN_ASSET_DIR"),
                                      platform::AssetDir::runningProgram(), CHAN_ASSET_DIR);
}

// online: the real HTTP client (the window); otherwise none, so a screenshot is the same every
// time.
platform::HeadlessHost::Options hostOptions(const RunContext& context, platform::Sound& sound,
                                            platform::ImageDecoder& images, bool online) {
    platform::HeadlessHost::Options options;
    options.seed = context.seed;
    options.store = &context.store;
    options.log = &context.log;
    options.sound = &sound;
    options.images = &images;
    if (online) {
        options.makeHttp = [&log = context.log](platform::Scheduler& scheduler) {
            return std::make_unique<HttpOnFirstUse>(
                [&scheduler] { return std::make_unique<platform::CurlHttp>(scheduler); }, &log);
        };
    }
    return options;
}

// The host's house adverts and the opener their taps use, made only when an advert document is
// configured (otherwise the screens have no advert network).
struct HouseAdverts {
    HouseAdverts(const RunContext& context, platform::HeadlessHost& host)
        : host(host), links(host.scheduler(), context.log) {
        const LienKet addresses =
            LienKet::tu(context.settings, platform::DataDir::processEnvironment);
        if (!addresses.quangCaoNha.empty()) {
            adverts.emplace(QuangCaoNha::DichVu{host.scheduler(), host.store(), host.http(),
                                                host.services().images, context.log, links},
                            addresses.quangCaoNha);
        }
    }
    // The screens use the adverts and the links: they go first.
    ~HouseAdverts() { host.screens().close(); }
    HouseAdverts(const HouseAdverts&) = delete;
    HouseAdverts& operator=(const HouseAdverts&) = delete;

    void addScreens(const RunContext& context) {
        chan::addScreens(host.screens(), host.services(), context.settings,
                         adverts ? &*adverts : nullptr, &links);
    }

    platform::HeadlessHost& host;
    platform::XdgUrlOpener links;
    std::optional<QuangCaoNha> adverts;
};

// Loads the chosen screen; false (with one line on err) when there is no such screen.
bool loadScreen(const RunContext& context, platform::ScreenDirector& screens) {
    const std::string scene = context.options.sceneOrFirst();
    if (!screens.has(scene)) {
        context.err << "chan: no screen named \"" << scene << "\"\n";
        return false;
    }
    screens.load(scene);
    return true;
}

// The picture library does not report a write lost when its file is closed (a full disk):
// read the file back and look for the PNG signature and the closing IEND chunk.
bool isWholePng(const std::filesystem::path& file) {
    static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr unsigned char END[12] = {0,   0,   0,    0,    'I',  'E',
                                              'N', 'D', 0xae, 0x42, 0x60, 0x82};
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    char tail[12] = {};
    if (!in.read(head, sizeof head) || !in.seekg(-12, std::ios::end) ||
        !in.read(tail, sizeof tail)) {
        return false;
    }
    return std::memcmp(head, SIGNATURE, sizeof head) == 0 &&
           std::memcmp(tail, END, sizeof tail) == 0;
}

// Plays the screen for --after seconds of game time without a window, then draws it offscreen.
int screenshot(const RunContext& context, const platform::sdl::AssetFiles& files) {
    platform::SilentSound sound;
    platform::sdl::SdlImageDecoder images;
    platform::HeadlessHost host(hostOptions(context, sound, images, false));
    HouseAdverts house(context, host);
    house.addScreens(context);
    if (!loadScreen(context, host.screens())) {
        return 2;
    }
    host.runFor(context.options.after.value_or(0));
    platform::Screen* screen = host.screens().screen();
    const platform::Scene* scene = screen ? screen->scene() : nullptr;
    if (!scene) {
        context.err << "chan: the screen \"" << context.options.sceneOrFirst()
                    << "\" has nothing to draw\n";
        return 1;
    }
    try {
        platform::sdl::renderToPng(*scene, *context.options.screenshot, files, context.log);
    } catch (const std::exception& e) {
        context.err << "chan: " << e.what() << '\n';
        return 1;
    }
    if (!isWholePng(*context.options.screenshot)) {
        context.err << "chan: cannot write " << context.options.screenshot->string()
                    << " whole (a full disk?)\n";
        return 1;
    }
    context.out << "chan: wrote " << context.options.screenshot->string() << '\n';
    return 0;
}

} // namespace
#endif

EarlyWindowHandle startWindowEarly(const Options& options) {
#ifdef CHAN_WITH_SDL
    if (options.command != Options::Command::Play || options.headless || options.screenshot) {
        return nullptr;
    }
    EarlyWindowHandle early(new EarlyWindow);
    try {
        early->start = std::make_unique<platform::sdl::WindowStart>(
            early->window.appId, early->window.software, platform::sdl::AssetFiles::in(assetDir()));
    } catch (const std::exception&) {
        return nullptr; // the window starts again by itself and says what is wrong
    }
    return early;
#else
    (void)options;
    return nullptr;
#endif
}

std::optional<int> runWindow(const RunContext& context, EarlyWindowHandle early) {
#ifdef CHAN_WITH_SDL
    const std::filesystem::path assets = assetDir();
    context.log.info("assets in " + assets.string());
    const platform::sdl::AssetFiles files = platform::sdl::AssetFiles::in(assets);
    if (context.options.screenshot) {
        return screenshot(context, files);
    }
    try {
        platform::sdl::Window window(early ? early->window : platform::sdl::Window::Options{},
                                     files, context.log, early ? std::move(early->start) : nullptr);
        platform::sdl::MixerSound sound(assets / "sounds", context.log,
                                        platform::sdl::MixerSound::Start::Later);
        platform::sdl::SdlImageDecoder images;
        platform::ShakingVibration vibration;
        platform::HeadlessHost::Options options = hostOptions(context, sound, images, true);
        options.vibration = &vibration;
        platform::HeadlessHost host(options);
        HouseAdverts house(context, host);
        house.addScreens(context);
        if (!loadScreen(context, host.screens())) {
            return 2;
        }
        window.run(host.screens(), host.scheduler(), [&sound] { sound.start(); });
        host.screens().close();
    } catch (const std::exception& e) {
        context.err << "chan: " << e.what() << '\n';
        return 1;
    }
    return 0;
#else
    (void)context;
    (void)early;
    return std::nullopt;
#endif
}

} // namespace chan
