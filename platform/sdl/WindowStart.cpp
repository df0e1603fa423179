#include "platform/sdl/WindowStart.h"

#include "platform/sdl/Atlas.h"

#include <SDL.h>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform::sdl {

namespace {

// libX11's choice of the Compose table, read when an input method opens.
constexpr const char* COMPOSE_FILE = "XCOMPOSEFILE";

} // namespace

WindowStart::WindowStart(const std::string& appId, bool software, const AssetFiles& files)
    : atlas_(std::async(std::launch::async,
                        [picture = files.atlasPicture] { return Atlas::decode(picture); })) {
    // The click that brings the window to the front is a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!appId.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
    }
    // The software renderer draws into the window's own surface; left to itself SDL first
    // loads OpenGL to weigh showing that surface through a texture (tens of megabytes and of
    // milliseconds at start-up, for nothing). SDL_FRAMEBUFFER_ACCELERATION still overrides.
    const char* driverAsked = SDL_getenv("SDL_RENDER_DRIVER");
    if (software || (driverAsked && std::string(driverAsked) == "software")) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The game reads keys, never typed text, yet SDL's X11 start opens an input method, which
    // parses the locale's whole Compose table (about a third of the time to the first frame)
    // for sequences the game never asks for. It opens with an empty table; the player's own
    // setting is back as soon as SDL has started, so the programs the game runs (the browser
    // a link opens) inherit it untouched.
    const char* composeFile = std::getenv(COMPOSE_FILE);
    const std::optional<std::string> playersComposeFile =
        composeFile ? std::optional<std::string>(composeFile) : std::nullopt;
    ::setenv(COMPOSE_FILE, "/dev/null", 1);
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (playersComposeFile) {
        ::setenv(COMPOSE_FILE, playersComposeFile->c_str(), 1);
    } else {
        ::unsetenv(COMPOSE_FILE);
    }
}

WindowStart::~WindowStart() {
    if (atlas_.valid()) {
        atlas_.wait();
    }
    // SDL counts the starts of a subsystem: the window's own start keeps the video up.
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

} // namespace platform::sdl
