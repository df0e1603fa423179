#include "platform/sdl/Window.h"

#include "SdlTesting.h"
#include "platform/Actor.h"
#include "platform/Button.h"
#include "platform/MemoryLog.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/ScreenDirector.h"
#include "platform/Sprite.h"
#include "platform/sdl/WindowStart.h"

#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using platform::Button;
using platform::MemoryLog;
using platform::Scene;
using platform::Scheduler;
using platform::ScreenDirector;
using platform::Sprite;
using platform::sdl::AssetFiles;
using platform::sdl::Window;

namespace {

// A screen of two buttons that records what reached it; an actor runs `onFrame` each frame so
// a test can act between turns of the window's loop.
class TestScreen final : public platform::Screen, public platform::Actor {
public:
    TestScreen(Scheduler& scheduler, ScreenDirector& screens, std::vector<std::string>& record,
               std::function<void(TestScreen&, int)> eachFrame)
        : Actor(scheduler), record_(record), eachFrame_(std::move(eachFrame)) {
        auto button = [&](const char* name, float x, float y, const char* key) -> Button& {
            Button& b = scene_.root().addChild<Button>(name);
            b.setSpriteName("red");
            b.setPosition(x, y);
            b.setSize(80.0f, 40.0f);
            b.setKey(key);
            b.setOnClick([this, name] { record_.push_back(std::string("tap ") + name); });
            return b;
        };
        button("dung", 100.0f, 50.0f, "B");
        button("sai", -100.0f, -50.0f, "");
        picture_ = &scene_.root().addChild<Sprite>();
        picture_->setSize(10.0f, 10.0f);
        screens.setBackHandler([this] { record_.push_back("back"); });
    }

    Scene* scene() override { return &scene_; }
    void onFrame() override { eachFrame_(*this, ++frames_); }
    Sprite& picture() { return *picture_; }

private:
    Scene scene_;
    Sprite* picture_ = nullptr;
    std::vector<std::string>& record_;
    std::function<void(TestScreen&, int)> eachFrame_;
    int frames_ = 0;
};

void push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    push(event);
}

void pushWake() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    push(event);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        sdltest::writeSolidAtlas(dir);
    }

    std::unique_ptr<Window> open(int width, int height) {
        Window::Options options;
        options.width = width;
        options.height = height;
        options.software = true;
        return std::make_unique<Window>(options, AssetFiles::in(dir.path()), log);
    }

    void showScreen(std::function<void(TestScreen&, int)> eachFrame) {
        screens.add("Test", [this, eachFrame] {
            return std::make_unique<TestScreen>(scheduler, screens, record, eachFrame);
        });
        screens.load("Test");
    }

    sdltest::TempDir dir;
    MemoryLog log;
    Scheduler scheduler;
    ScreenDirector screens{log, 1280, 720};
    std::vector<std::string> record;
};

} // namespace

// A half-size window: a click at window pixel (370, 155) is logical (740, 310), which is the
// scene point (100.5, 49.5) inside the button "dung"; the other button is never hit. A button
// acts on the release inside it: a press there released far away clicks nothing.
TEST_F(WindowTest, RoutesClicksKeysAndBackToTheScene) {
    auto window = open(640, 360);
    showScreen([](TestScreen&, int) {});

    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window->handle());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 370;
    press.button.y = 155;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    SDL_Event releaseAway = release;
    releaseAway.button.x = 10;
    push(press);
    push(releaseAway);
    push(press);
    push(release);
    SDL_Event rightPress = press;
    rightPress.button.button = SDL_BUTTON_RIGHT;
    SDL_Event rightRelease = release;
    rightRelease.button.button = SDL_BUTTON_RIGHT;
    push(rightPress);
    push(rightRelease);
    pushKey(SDLK_b);
    pushKey(SDLK_ESCAPE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    window->run(screens, scheduler);
    EXPECT_EQ(record, (std::vector<std::string>{"tap dung", "tap dung", "back"}));
    EXPECT_TRUE(screens.quitRequested());
}

// Turns that change nothing draw nothing; a change draws once more.
TEST_F(WindowTest, RedrawsOnlyWhenTheSceneChanged) {
    auto window = open(1280, 720);
    std::uint64_t drawnBeforeChange = 0;
    showScreen([&](TestScreen& screen, int frame) {
        if (frame == 6) {
            drawnBeforeChange = window->framesDrawn();
            screen.picture().setSpriteName("green");
        }
        if (frame == 40) {
            screens.quit();
        } else {
            pushWake(); // a turn of the loop with no change of its own
        }
    });
    std::vector<std::uint64_t> startedAt; // the pictures drawn when the start-up hook ran
    window->run(screens, scheduler, [&] { startedAt.push_back(window->framesDrawn()); });
    EXPECT_EQ(drawnBeforeChange, 1u) << "five idle turns after the first picture";
    EXPECT_EQ(window->framesDrawn(), 2u);
    EXPECT_EQ(startedAt, std::vector<std::uint64_t>{1u}) << "once, right after the first picture";
}

// The icon is read once the first picture is up, not before it: a missing one is logged after
// the first frame's line, and the window goes on.
TEST_F(WindowTest, TheIconComesAfterTheFirstFrame) {
    auto window = open(1280, 720);
    showScreen([&](TestScreen&, int frame) {
        if (frame == 3) {
            screens.quit();
        } else {
            pushWake();
        }
    });
    EXPECT_FALSE(log.contains("no window icon"));
    window->run(screens, scheduler);
    std::vector<std::string> lines;
    for (const auto& entry : log.entries()) {
        if (entry.line.find("first frame shown") != std::string::npos ||
            entry.line.find("no window icon") != std::string::npos) {
            lines.push_back(entry.line.substr(0, entry.line.find(':')));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"first frame shown", "no window icon"}));
}

// A window stretched to the largest size a window can have still draws, at a capped size, with
// the table scaled into it.
TEST_F(WindowTest, AHugeWindowDrawsAtACappedSize) {
    auto window = open(640, 360);
    showScreen([&](TestScreen& screen, int frame) {
        if (frame == 1) {
            SDL_SetWindowSize(window->handle(), 32767, 32767);
            screen.picture().setSpriteName("green");
        }
        if (frame == 3) {
            screens.quit();
        } else {
            pushWake();
        }
    });
    window->run(screens, scheduler);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window->handle()), &w, &h);
    EXPECT_LE(w, Window::MAX_DRAWING_SIZE);
    EXPECT_LE(h, Window::MAX_DRAWING_SIZE);
    EXPECT_GE(window->framesDrawn(), 2u);
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(SDL_GetRenderer(window->handle()), &logicalW, &logicalH);
    EXPECT_EQ(logicalW, 1280);
    EXPECT_EQ(logicalH, 720);
}

// A due task wakes the idle loop at its time and runs: the loop sleeps until it, not forever.
TEST_F(WindowTest, WakesForTheNextScheduledTask) {
    auto window = open(320, 180);
    showScreen([](TestScreen&, int) {});
    bool ran = false;
    scheduler.post(0.05, [&] {
        ran = true;
        screens.quit();
    });
    window->run(screens, scheduler);
    EXPECT_TRUE(ran);
    EXPECT_GE(scheduler.now(), 0.05);
}

TEST_F(WindowTest, ScreenshotWritesTheScene) {
    auto window = open(640, 360);
    Scene scene;
    Sprite& s = scene.root().addChild<Sprite>();
    s.setSpriteName("blue");
    s.setSize(1280.0f, 720.0f);
    const auto file = dir / "window.png";
    window->screenshot(scene, file);
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 720);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* centre = static_cast<const Uint8*>(rgba->pixels) + 360 * rgba->pitch + 640 * 4;
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[2], 255);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    EXPECT_THROW(window->screenshot(scene, dir / "missing-dir" / "x.png"), std::runtime_error);
}

TEST_F(WindowTest, BrokenAtlasStopsTheWindowWithAClearError) {
    dir.write("cards.atlas", "red 1 1 14\n");
    try {
        open(320, 180);
        FAIL() << "a broken sprite table opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("sprite table line 1"), std::string::npos) << e.what();
    }
    // SDL is left in a state where a good window opens.
    sdltest::writeSolidAtlas(dir);
    EXPECT_NO_THROW(open(320, 180));
}

// With no display at all SDL would fall back to a driver that shows nothing; the player must get
// an error instead of a window that never appears.
TEST_F(WindowTest, NoDisplayIsAClearErrorUnlessADriverWithoutOneWasAskedFor) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = SDL_getenv(name);
        if (value) {
            saved.emplace_back(name, value);
        }
        ::unsetenv(name);
    }
    try {
        open(640, 360);
        ADD_FAILURE() << "a window opened without a display";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
    }
    for (const auto& [name, value] : saved) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    sdltest::useHeadlessDrivers();
    EXPECT_NO_THROW(open(640, 360)); // the dummy driver, asked for by name
}

namespace {

void pushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    push(event);
}

} // namespace

// Ctrl+B is its own key name, not B; closing the window asks the screen, which may refuse, and
// the wheel scrolls as the arrow keys do.
TEST_F(WindowTest, CtrlKeysTheWheelAndClosingGoToTheScreen) {
    auto window = open(640, 360);
    int closes = 0;
    showScreen([&](TestScreen& screen, int frame) {
        if (frame == 1) {
            screens.setCloseHandler([&] {
                record.push_back("close");
                if (++closes == 2) {
                    screens.quit();
                }
            });
            Button& scroll = screen.scene()->root().addChild<Button>("xuong");
            scroll.setSize(10.0f, 10.0f);
            scroll.setKey("Down");
            scroll.setOnClick([&] { record.push_back("down"); });
            Button& ctrl = screen.scene()->root().addChild<Button>("ctrlB");
            ctrl.setPosition(300.0f, 300.0f);
            ctrl.setSize(10.0f, 10.0f);
            ctrl.setKey("Ctrl+B");
            ctrl.setOnClick([&] { record.push_back("ctrl+b"); });
            pushKey(SDLK_b, KMOD_LCTRL);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.y = -1;
            push(wheel);
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = SDL_GetWindowID(window->handle());
            push(close);
            push(close);
        }
    });
    window->run(screens, scheduler);
    EXPECT_EQ(record, (std::vector<std::string>{"ctrl+b", "down", "close", "close"}));
    EXPECT_TRUE(screens.quitRequested());
}

// Ctrl-C in a terminal and the session's end (SIGINT, SIGTERM) end the loop without asking the
// screen, whose close handler would wait for an answer nobody gives; the close button still
// asks. Each signal is raised at the process while the loop runs.
TEST_F(WindowTest, SignalsEndTheLoopWithoutAskingTheScreen) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ScreenDirector director{log, 1280, 720};
        std::vector<std::string> seen;
        std::unique_ptr<Window> window = open(640, 360);
        director.add("Test", [&] {
            return std::make_unique<TestScreen>(
                scheduler, director, seen, [&](TestScreen&, int frame) {
                    if (frame == 1) {
                        director.setCloseHandler([&] { seen.push_back("close"); });
                        SDL_Event close{};
                        close.type = SDL_WINDOWEVENT;
                        close.window.event = SDL_WINDOWEVENT_CLOSE;
                        close.window.windowID = SDL_GetWindowID(window->handle());
                        push(close);
                    } else if (frame == 3) {
                        ASSERT_EQ(std::raise(signal), 0);
                    } else if (frame > 50) {
                        seen.push_back("still running");
                        director.quit();
                    }
                    pushWake();
                });
        });
        director.load("Test");
        window->run(director, scheduler);
        director.close();
        EXPECT_EQ(seen, std::vector<std::string>{"close"});
        EXPECT_TRUE(director.quitRequested());
        EXPECT_TRUE(log.contains("asked to end"));
    }
}

// The window's start opens SDL's video with an empty Compose table; the player's own setting,
// or its absence, is what the rest of the program (and the programs it runs) sees afterwards.
TEST_F(WindowTest, TheStartLeavesThePlayersComposeSettingAsItFound) {
    for (const char* players : {"/home/someone/.XCompose", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(players ? players : "unset");
        if (players) {
            ::setenv("XCOMPOSEFILE", players, 1);
        } else {
            ::unsetenv("XCOMPOSEFILE");
        }
        {
            platform::sdl::WindowStart start("", true, AssetFiles::in(dir.path()));
            EXPECT_TRUE(start.takeAtlas());
        }
        const char* after = std::getenv("XCOMPOSEFILE");
        if (players) {
            EXPECT_STREQ(after, players);
        } else {
            EXPECT_EQ(after, nullptr);
        }
    }
    ::unsetenv("XCOMPOSEFILE");
}
