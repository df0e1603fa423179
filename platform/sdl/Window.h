#pragma once

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/ScreenDirector.h"
#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/Handles.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/WindowStart.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform::sdl {

// The desktop window: a resizable window showing the current screen's scene, its logical
// surface (1280 x 720 unless the scene says otherwise) scaled to fit with bars where the shapes
// differ. Mouse clicks and touches are taps routed to the scene's buttons, keys press the
// buttons bound to them (named "Ctrl+N" and the like while Ctrl is held; the mouse wheel
// presses "Up" and "Down"), Escape (and a phone's back key) is the back key, F11 switches full
// screen, and closing the window goes to the screen's close handler. SIGINT and SIGTERM (Ctrl-C,
// the session's end) quit without asking, so the caller saves as after a confirmed close.
//
// The loop sleeps in SDL_WaitEventTimeout until input comes, the next scheduled task is due, or
// the next frame while something moves (the scene changed within the last moments, or an actor
// asked for frames); it redraws only when the scene's revision changed (or the window was
// uncovered or resized), so an idle table costs next to no CPU.
class Window {
public:
    // The largest drawing surface, each way, whatever size the window is stretched to: beyond
    // it the renderer's buffers run to gigabytes. A larger window is held at this size.
    static constexpr int MAX_DRAWING_SIZE = 8192;

    struct Options {
        // UTF-8.
        std::string title = "Chắn";
        // The desktop's id of the program: the window's class (X11) and app id (Wayland), the
        // name of its desktop entry and icon, so the desktop matches the window to them.
        std::string appId = "vn.chan.Chan";
        // The window's starting size in screen pixels.
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        // The software renderer even where a GPU one exists.
        bool software = false;
    };

    // Opens the window and loads the assets. Throws std::runtime_error with the reason when SDL
    // cannot start, the window or renderer cannot be made, or an asset is missing or broken.
    // `start`, when given, was begun with the same options and files (WindowStart).
    Window(const Options& options, const AssetFiles& files, platform::Log& log,
           std::unique_ptr<WindowStart> start = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Shows the director's screens until one of them asks to quit or the window is closed.
    // Each turn: input, then time moves by the real time elapsed (scheduler.advance) and one
    // frame runs (scheduler.frame), the queued screen change is made, destroyed nodes are
    // freed, and the scene is drawn if it changed.
    // `afterFirstFrame`, when given, runs once the first picture is on the screen: start-up
    // work the player need not wait for (opening the audio device) goes there.
    void run(ScreenDirector& screens, Scheduler& scheduler,
             const std::function<void()>& afterFirstFrame = {});

    // Draws the scene at its logical size (one pixel a unit) into an offscreen target of this
    // window's renderer and writes it as PNG. Throws std::runtime_error naming the file.
    void screenshot(const Scene& scene, const std::filesystem::path& file);

    // The title as the window manager reads it, in UTF-8 (the window's WM_NAME under X11; SDL's
    // own title elsewhere).
    std::string titleSeenByDesktop() const;

    // Gives the window the icon of files.icon (a QOI icon is decoded without the picture
    // library); a missing or unreadable icon is logged and the window goes on without.
    // run() calls it once the first frame is up: the first frame waits for neither.
    void showIcon();

    // Pictures drawn by run() so far.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    SDL_Window* handle() const { return window_.get(); }

private:
    void handle(const SDL_Event& event, ScreenDirector& screens, Scene* scene);
    void fitLogicalSize(const Scene* scene);
    // Keeps the window's drawing surface within MAX_DRAWING_SIZE each way.
    void capDrawingSize();
    void draw(const Scene* scene);
    void setTitle(const Options& options);

    platform::Log& log_;
    AssetFiles files_;
    WindowHandle window_;
    RendererHandle renderer_;
    std::unique_ptr<Painter> painter_;
    Vec2 logicalSize_;
    std::uint64_t framesDrawn_ = 0;
    bool dirty_ = true;
};

} // namespace platform::sdl
