#include "app/WindowFrontEnd.h"

#ifdef CHAN_WITH_SDL
#include "app/AppScreens.h"
#include "platform/SilentSound.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/MixerSound.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <ostream>
#endif

namespace chan {

#ifdef CHAN_WITH_SDL
namespace {

// The assets of the source tree, unless CHAN_ASSET_DIR points elsewhere (an installed copy).
std::filesystem::path assetDir() {
    if (const char* dir = std::getenv("CHAN_ASSET_DIR"); dir && *dir) {
        return dir;
    }
    return CHAN_ASSET_DIR;
}

platform::HeadlessHost::Options hostOptions(const RunContext& context, platform::Sound& sound) {
    platform::HeadlessHost::Options options;
    options.seed = context.seed;
    options.store = &context.store;
    options.log = &context.log;
    options.sound = &sound;
    return options;
}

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

// Plays the screen for --after seconds of game time without a window, then draws it offscreen.
int screenshot(const RunContext& context, const platform::sdl::AssetFiles& files) {
    platform::SilentSound sound;
    platform::HeadlessHost host(hostOptions(context, sound));
    addScreens(host.screens(), host.services());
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
    context.out << "chan: wrote " << context.options.screenshot->string() << '\n';
    return 0;
}

} // namespace
#endif

std::optional<int> runWindow(const RunContext& context) {
#ifdef CHAN_WITH_SDL
    const platform::sdl::AssetFiles files = platform::sdl::AssetFiles::in(assetDir());
    if (context.options.screenshot) {
        return screenshot(context, files);
    }
    try {
        platform::sdl::Window window({}, files, context.log);
        platform::sdl::MixerSound sound(assetDir() / "sounds", context.log,
                                        platform::sdl::MixerSound::Start::Later);
        platform::HeadlessHost host(hostOptions(context, sound));
        addScreens(host.screens(), host.services());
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
    return std::nullopt;
#endif
}

} // namespace chan
