#pragma once

#include "platform/sdl/AssetFiles.h"
#include "platform/sdl/AtlasPixels.h"

#include <future>
#include <memory>
#include <string>

namespace platform::sdl {

// The part of opening a window that needs neither the store nor the screens, begun as early as
// the program can: SDL's video started on the calling thread (tens of milliseconds, mostly
// spent waiting on the display server), and the atlas decoded on a thread of its own. The
// program opens its store meanwhile; Window takes the start over. Made on the thread that then
// makes the window and runs it.
class WindowStart {
public:
    // `appId` names the window to the desktop (its X11 class and Wayland app id, read when the
    // video starts; a value the user set in the environment wins); `software` is true when the
    // window will draw with the software renderer. A video that cannot start is left for
    // Window to report.
    WindowStart(const std::string& appId, bool software, const AssetFiles& files);
    ~WindowStart();
    WindowStart(const WindowStart&) = delete;
    WindowStart& operator=(const WindowStart&) = delete;

    // Waits for the thread; throws what its decoding threw (a missing or broken atlas).
    AtlasPixels takeAtlas() { return atlas_.get(); }

private:
    std::future<AtlasPixels> atlas_;
    bool video_ = false;
};

} // namespace platform::sdl
