// The window's title and icon as a desktop sees them. The title bytes are read back from a real
// X server: run under xvfb-run (the package xvfb), as ctest does when it is installed.
#include "SdlTesting.h"
#include "platform/MemoryLog.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <SDL_syswm.h>
#ifdef CHAN_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace {

using platform::sdl::AssetFiles;
using platform::sdl::Window;

TEST(WindowTitle, ReadsAsUtf8UnderX11) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        GTEST_SKIP() << "no X display: the title bytes are checked under xvfb-run (package "
                        "xvfb), which ctest uses when it is installed";
    }
    SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdltest::TempDir dir;
    sdltest::writeSolidAtlas(dir);
    platform::MemoryLog log;
    Window::Options options;
    options.software = true;
    std::string title;
    std::string windowClass;
    {
        Window window(options, AssetFiles::in(dir.path()), log);
        title = window.titleSeenByDesktop();
#ifdef CHAN_TEST_X11
        // The class a desktop matches to the entry's StartupWMClass.
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_EQ(SDL_GetWindowWMInfo(window.handle(), &info), SDL_TRUE);
        XClassHint hint{};
        if (XGetClassHint(info.info.x11.display, info.info.x11.window, &hint)) {
            windowClass = hint.res_class ? hint.res_class : "";
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
#endif
    }
    ::unsetenv("SDL_VIDEODRIVER");
    // "Chắn": ắ is U+1EAF, three bytes in UTF-8.
    EXPECT_EQ(title, "Ch\xE1\xBA\xAF"
                     "n");
#ifdef CHAN_TEST_X11
    EXPECT_EQ(windowClass, options.appId);
#endif
}

TEST(WindowTitle, AMissingOrBrokenIconIsLoggedAndTheWindowStillOpens) {
    sdltest::useHeadlessDrivers();
    for (const char* icon : {"", "not a picture"}) {
        SCOPED_TRACE(icon);
        sdltest::TempDir dir;
        sdltest::writeSolidAtlas(dir); // no icon beside the atlas
        if (*icon) {
            dir.write("icon.qoi", icon);
        }
        platform::MemoryLog log;
        Window::Options options;
        options.software = true;
        Window window(options, AssetFiles::in(dir.path()), log);
        window.showIcon();
        EXPECT_EQ(window.titleSeenByDesktop(), options.title);
        EXPECT_TRUE(log.contains("no window icon"));
        EXPECT_TRUE(log.contains((dir / "icon.qoi").string()));
    }
}

// The window's icon (QOI, set without the picture library) is the desktop's 128 px icon.
TEST(WindowTitle, TheWindowIconIsTheDesktopIcon) {
    const std::string dir = std::string(CHAN_SOURCE_DIR) + "/assets/";
    const platform::sdl::AtlasPixels window = platform::sdl::Atlas::decode(dir + "icon.qoi");
    const platform::sdl::AtlasPixels desktop = platform::sdl::Atlas::decode(dir + "icons/128.png");
    ASSERT_EQ(window->w, 128);
    ASSERT_EQ(window->h, 128);
    ASSERT_EQ(desktop->w, 128);
    ASSERT_EQ(desktop->h, 128);
    for (int y = 0; y < 128; ++y) {
        const auto* a = static_cast<const Uint8*>(window->pixels) + y * window->pitch;
        const auto* b = static_cast<const Uint8*>(desktop->pixels) + y * desktop->pitch;
        ASSERT_EQ(std::memcmp(a, b, 128 * 4), 0) << "row " << y;
    }

    sdltest::useHeadlessDrivers();
    platform::MemoryLog log;
    Window::Options options;
    options.software = true;
    Window shown(options, AssetFiles::in(dir), log);
    shown.showIcon();
    EXPECT_FALSE(log.contains("no window icon"));
}

} // namespace
