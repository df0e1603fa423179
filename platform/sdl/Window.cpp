#include "platform/sdl/Window.h"

#include "platform/Screen.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/Pacing.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <stdexcept>
#include <string>

#ifdef CHAN_WITH_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

namespace {

std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

Scene* currentScene(const ScreenDirector& screens) {
    Screen* screen = screens.screen();
    return screen ? screen->scene() : nullptr;
}

} // namespace

Window::Window(const Options& options, const AssetFiles& files, platform::Log& log,
               std::unique_ptr<WindowStart> start)
    : log_(log), files_(files) {
    if (!start) {
        start = std::make_unique<WindowStart>(options.appId, options.software, files);
    }
    // SDL_QUIT then comes only from SIGINT/SIGTERM (SDL's handlers) or the session ending, and
    // the close button is the window's own event, which the screen may answer with a question.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw sdlError("cannot start SDL video");
    }
    // Without a display SDL falls back to drivers that show nothing; a player would face a
    // window that never appears, so say so unless those drivers were asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open the window on (is DISPLAY or WAYLAND_DISPLAY "
                                 "set?); --headless and --screenshot FILE.png need none");
    }
    log_.info("video: " + driver);
    try {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, std::max(options.width, 64),
                                       std::max(options.height, 36), flags));
        if (!window_) {
            throw sdlError("cannot open the window");
        }
        if (!options.software) {
            renderer_.reset(SDL_CreateRenderer(
                window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        }
        if (!renderer_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        if (!renderer_) {
            throw sdlError("cannot make a renderer for the window");
        }
        SDL_SetWindowMinimumSize(window_.get(), 320, 180);
        capDrawingSize();
        AtlasPixels atlas = start->takeAtlas();
        start.reset();
        setTitle(options);
        painter_ = std::make_unique<Painter>(renderer_.get(), files_, log_, std::move(atlas));
        fitLogicalSize(nullptr);
    } catch (...) {
        painter_.reset();
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

Window::~Window() {
    painter_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::capDrawingSize() {
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    // Pixels per window unit (more than 1 on a high-density display).
    const int density = std::max(1, windowW > 0 ? (outputW + windowW - 1) / windowW : 1);
    const int most = MAX_DRAWING_SIZE / density;
    SDL_SetWindowMaximumSize(window_.get(), most, most);
    if (windowW > most || windowH > most) {
        // The window system may have resized past the maximum (or a caller did): hold it.
        SDL_SetWindowSize(window_.get(), std::min(windowW, most), std::min(windowH, most));
    }
}

namespace {

#ifdef CHAN_WITH_X11
// SDL writes the X11 title (WM_NAME) as a STRING, which the window manager reads as Latin-1, so
// "Chắn" shows as mojibake in title bars that read it; write it, and its icon name, as UTF-8.
void setX11Title(const SDL_SysWMinfo& info, const std::string& title) {
    Display* display = info.info.x11.display;
    const ::Window window = info.info.x11.window;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
    const int length = static_cast<int>(title.size());
    for (const char* name : {"WM_NAME", "WM_ICON_NAME", "_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        XChangeProperty(display, window, XInternAtom(display, name, False), utf8, 8,
                        PropModeReplace, bytes, length);
    }
    XFlush(display);
}

std::string x11Title(const SDL_SysWMinfo& info) {
    Display* display = info.info.x11.display;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "WM_NAME", False), 0,
                           1024, False, AnyPropertyType, &type, &format, &count, &after, &data);
    std::string title;
    if (status == Success && data) {
        // Only a UTF-8 property reads as UTF-8; anything else is what a window manager would
        // take for Latin-1, so it is turned into UTF-8 the same way.
        if (type == XInternAtom(display, "UTF8_STRING", False)) {
            title.assign(reinterpret_cast<const char*>(data), count);
        } else {
            for (unsigned long i = 0; i < count; ++i) {
                const unsigned char c = data[i];
                if (c < 0x80) {
                    title += static_cast<char>(c);
                } else {
                    title += static_cast<char>(0xC0 | (c >> 6));
                    title += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
        }
    }
    if (data) {
        XFree(data);
    }
    return title;
}
#endif

// The key's name as buttons are bound to it: SDL's name, "Ctrl+" before it while Ctrl is held.
std::string keyName(SDL_Keycode key, SDL_Keymod mod) {
    std::string name = SDL_GetKeyName(key);
    return (mod & KMOD_CTRL) ? "Ctrl+" + name : name;
}

bool wmInfo(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
}

} // namespace

void Window::showIcon() {
    if (files_.icon.empty()) {
        return;
    }
    // Decoded as the atlas is: a QOI icon without the picture library and its codecs.
    try {
        AtlasPixels icon = Atlas::decode(files_.icon);
        SDL_SetWindowIcon(window_.get(), icon.surface());
    } catch (const std::runtime_error& e) {
        log_.error(std::string("no window icon: ") + e.what());
    }
}

void Window::setTitle(const Options& options) {
    SDL_SetWindowTitle(window_.get(), options.title.c_str());
#ifdef CHAN_WITH_X11
    SDL_SysWMinfo info;
    if (wmInfo(window_.get(), info) && info.subsystem == SDL_SYSWM_X11) {
        setX11Title(info, options.title);
    }
#endif
}

std::string Window::titleSeenByDesktop() const {
#ifdef CHAN_WITH_X11
    SDL_SysWMinfo info;
    if (wmInfo(window_.get(), info) && info.subsystem == SDL_SYSWM_X11) {
        return x11Title(info);
    }
#endif
    return SDL_GetWindowTitle(window_.get());
}

void Window::fitLogicalSize(const Scene* scene) {
    const Vec2 size =
        scene ? scene->screenSize() : Vec2{Scene::DEFAULT_WIDTH, Scene::DEFAULT_HEIGHT};
    if (size != logicalSize_) {
        logicalSize_ = size;
        SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(size.x),
                                 static_cast<int>(size.y));
        dirty_ = true;
    }
}

void Window::run(ScreenDirector& screens, Scheduler& scheduler,
                 const std::function<void()>& afterFirstFrame) {
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [tick] { return static_cast<double>(SDL_GetPerformanceCounter()) * tick; };

    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &outputW, &outputH);
    screens.resize(outputW, outputH);
    screens.applyPending(); // the first screen, before any input reaches it

    const Scene* drawnScene = nullptr;
    std::uint64_t drawnRevision = 0;
    double lastTime = seconds();
    double lastChange = lastTime;
    dirty_ = true;

    bool firstTurn = true;
    while (!screens.quitRequested()) {
        const double now = seconds();
        std::optional<double> toDue;
        if (auto due = scheduler.nextDue()) {
            // Virtual time runs at the real pace here, so virtual seconds are real ones.
            toDue = *due - scheduler.now() - (now - lastTime);
        }
        const std::optional<double> toFrame =
            Pacing::secondsToFrame(now, lastTime, lastChange, scheduler.wantsFrames());
        const int sleep = Pacing::sleepMilliseconds(toDue, toFrame);

        // The first picture goes up before any event is read, without waiting for a frame's
        // turn: the window is already on the screen (SDL waits for it to be mapped) and shows
        // nothing until then, and the first reading of the display's events is slow (the input
        // methods start). What came meanwhile is handled on the next turn.
        SDL_Event event;
        bool got = !firstTurn && (sleep < 0 ? SDL_WaitEvent(&event) == 1
                                            : SDL_WaitEventTimeout(&event, sleep) == 1);
        firstTurn = false;
        while (got) {
            handle(event, screens, currentScene(screens));
            got = SDL_PollEvent(&event) == 1;
        }

        const double after = seconds();
        scheduler.advance(after - lastTime);
        lastTime = after;
        scheduler.frame();
        if (screens.applyPending()) {
            // A new screen's scene may sit where the old one did, even at the same revision.
            dirty_ = true;
        }
        Scene* scene = currentScene(screens);
        if (scene) {
            scene->collectGarbage();
            scene->refreshPointer(); // the screen may have changed under a still mouse
        }
        fitLogicalSize(scene);

        const bool changed =
            dirty_ || scene != drawnScene || (scene && scene->revision() != drawnRevision);
        if (changed) {
            lastChange = after;
            draw(scene);
            drawnScene = scene;
            drawnRevision = scene ? scene->revision() : 0;
            if (framesDrawn_ == 1) {
                // Start-up timing scripts wait for this line.
                log_.info("first frame shown");
                painter_->uploadAtlas();
                showIcon();
                if (afterFirstFrame) {
                    afterFirstFrame();
                }
            }
        }
    }
}

void Window::handle(const SDL_Event& event, ScreenDirector& screens, Scene* scene) {
    switch (event.type) {
    case SDL_QUIT:
        // Nobody is at the window to answer a question: end as a confirmed close does.
        log_.info("asked to end (a signal or the session's end)");
        screens.quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            screens.pressClose();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            capDrawingSize();
            int w = 0;
            int h = 0;
            SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
            screens.resize(w, h);
            dirty_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            dirty_ = true;
        } else if (event.window.event == SDL_WINDOWEVENT_LEAVE && scene) {
            scene->pointerLeft();
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        dirty_ = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
        // Every texture is gone with the device: load the assets again.
        painter_ = std::make_unique<Painter>(renderer_.get(), files_, log_);
        dirty_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL has already moved the point onto the logical surface; touches arrive this way
        // too, as SDL turns them into mouse events. A button acts on the release.
        if (event.button.button == SDL_BUTTON_LEFT && scene) {
            const Vec2 at = Pacing::toScene(event.button.x, event.button.y, scene->screenSize());
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                scene->pointerPressed(at);
            } else {
                scene->pointerReleased(at);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (scene) {
            scene->pointerMoved(
                Pacing::toScene(event.motion.x, event.motion.y, scene->screenSize()));
        }
        break;
    case SDL_KEYDOWN: {
        if (event.key.repeat) {
            break;
        }
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            screens.pressBack();
        } else if (key == SDLK_F11) {
            const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
            SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (scene) {
            scene->pressKey(keyName(key, static_cast<SDL_Keymod>(event.key.keysym.mod)));
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        // A turn of the wheel scrolls as the arrow keys do.
        if (scene && event.wheel.y != 0) {
            const bool up =
                (event.wheel.y > 0) != (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
            scene->scroll(up);
        }
        break;
    default:
        break;
    }
}

void Window::draw(const Scene* scene) {
    if (scene) {
        float scale = 1.0f;
        SDL_RenderGetScale(renderer_.get(), &scale, nullptr);
        painter_->draw(*scene, scale);
    } else {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }
    SDL_RenderPresent(renderer_.get());
    dirty_ = false;
    ++framesDrawn_;
}

void Window::screenshot(const Scene& scene, const std::filesystem::path& file) {
    const int w = static_cast<int>(scene.screenSize().x);
    const int h = static_cast<int>(scene.screenSize().y);
    TextureHandle target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, w, h));
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target || !picture) {
        throw sdlError("cannot make a picture for the screenshot");
    }
    SDL_SetRenderTarget(renderer_.get(), target.get());
    painter_->draw(scene, 1.0f);
    const int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          picture->pixels, picture->pitch);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    dirty_ = true;
    if (read != 0) {
        throw sdlError("cannot read the screenshot back");
    }
    if (ImageLibrary::load()->savePng(picture.get(), file.string().c_str()) != 0) {
        throw sdlError("cannot write " + file.string());
    }
}

} // namespace platform::sdl
