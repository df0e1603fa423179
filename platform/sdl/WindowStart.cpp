#include "platform/sdl/WindowStart.h"

#include "platform/sdl/Atlas.h"

#include <SDL.h>
#include <string>

namespace platform::sdl {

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
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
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
