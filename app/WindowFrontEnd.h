#pragma once

#include "app/Options.h"
#include "app/RunContext.h"

#include <memory>
#include <optional>

namespace chan {

// The start of the window, begun before the store is open (see startWindowEarly).
struct EarlyWindow;
struct EarlyWindowDeleter {
    void operator()(EarlyWindow* early) const;
};
using EarlyWindowHandle = std::unique_ptr<EarlyWindow, EarlyWindowDeleter>;

// Begins what the window needs that does not wait for the store (SDL's video, the atlas
// decoded), on the calling thread, which must be the one that calls runWindow: the store is
// opened meanwhile on another. Null when the run opens no window (headless, a screenshot, a
// build without the window front end). Logs nothing and throws nothing: what fails is reported
// by runWindow.
EarlyWindowHandle startWindowEarly(const Options& options);

// Runs the game in a window (or renders --screenshot offscreen) and returns the exit status;
// nullopt when this build has no window front end. `early` is what startWindowEarly began.
std::optional<int> runWindow(const RunContext& context, EarlyWindowHandle early = {});

} // namespace chan
