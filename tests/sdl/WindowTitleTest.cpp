// The window's title and icon as a desktop sees them. The title bytes are read back from a real
// X server: run under xvfb-run (the package xvfb), as ctest does when it is installed.
#include "SdlTesting.h"
#include "platform/MemoryLog.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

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
    {
        Window window(options, AssetFiles::in(dir.path()), log);
        title = window.titleSeenByDesktop();
    }
    ::unsetenv("SDL_VIDEODRIVER");
    // "Chắn": ắ is U+1EAF, three bytes in UTF-8.
    EXPECT_EQ(title, "Ch\xE1\xBA\xAF"
                     "n");
}

TEST(WindowTitle, AMissingIconIsLoggedAndTheWindowStillOpens) {
    sdltest::useHeadlessDrivers();
    sdltest::TempDir dir;
    sdltest::writeSolidAtlas(dir); // no icon.png beside the atlas
    platform::MemoryLog log;
    Window::Options options;
    options.software = true;
    Window window(options, AssetFiles::in(dir.path()), log);
    EXPECT_EQ(window.titleSeenByDesktop(), options.title);
    EXPECT_TRUE(log.contains("no window icon"));
}

} // namespace
