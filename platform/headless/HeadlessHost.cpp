#include "platform/headless/HeadlessHost.h"

#include "platform/OfflineHttp.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Half a nanosecond, the scheduler's resolution: a smaller remainder is no time at all.
constexpr double NO_TIME = 0.5e-9;

template <typename T> std::unique_ptr<T> ownUnless(const void* given) {
    return given == nullptr ? std::make_unique<T>() : nullptr;
}

std::unique_ptr<Http> makeHttp(const HeadlessHost::Options& options, Scheduler& scheduler) {
    std::unique_ptr<Http> http = options.makeHttp ? options.makeHttp(scheduler) : nullptr;
    return http ? std::move(http) : std::make_unique<OfflineHttp>();
}

} // namespace

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(const Options& options)
    : ownStore_(ownUnless<MemoryStore>(options.store)), ownLog_(ownUnless<MemoryLog>(options.log)),
      ownSound_(ownUnless<RecordingSound>(options.sound)),
      store_(options.store != nullptr ? *options.store : *ownStore_),
      log_(options.log != nullptr ? *options.log : *ownLog_),
      sound_(options.sound != nullptr ? *options.sound : *ownSound_),
      http_(makeHttp(options, scheduler_)),
      images_(options.images != nullptr ? *options.images : noImages_),
      vibrationService_(options.vibration != nullptr ? *options.vibration : vibration_),
      seeds_(options.seed), random_(seeds_.next()), screens_(log_, options.width, options.height),
      services_{scheduler_,        store_,   random_, seeds_, log_, sound_,
                vibrationService_, screens_, *http_,  images_},
      frameInterval_(options.frameInterval > 0 ? options.frameInterval : FRAME_INTERVAL) {}

HeadlessHost::~HeadlessHost() {
    screens_.close();
}

MemoryLog& HeadlessHost::memoryLog() {
    if (!ownLog_) {
        throw std::logic_error("HeadlessHost: the log was supplied by the caller");
    }
    return *ownLog_;
}

MemoryStore& HeadlessHost::memoryStore() {
    if (!ownStore_) {
        throw std::logic_error("HeadlessHost: the store was supplied by the caller");
    }
    return *ownStore_;
}

RecordingSound& HeadlessHost::recordingSound() {
    if (!ownSound_) {
        throw std::logic_error("HeadlessHost: the sound was supplied by the caller");
    }
    return *ownSound_;
}

void HeadlessHost::pass(double maxSeconds) {
    double gap = std::max(0.0, maxSeconds);
    if (scheduler_.wantsFrames()) {
        gap = std::min(gap, frameInterval_);
    }
    const double moved = scheduler_.advanceToNext(gap);
    scheduler_.frame();
    endOfFrame();
    if (moved > 0) {
        passesAtThisInstant_ = 0;
    } else if (++passesAtThisInstant_ >= MAX_PASSES_AT_ONE_INSTANT) {
        passesAtThisInstant_ = 0;
        throw std::runtime_error(
            "headless run makes no progress: " + std::to_string(MAX_PASSES_AT_ONE_INSTANT) +
            " passes at virtual time " + std::to_string(scheduler_.now()));
    }
}

void HeadlessHost::endOfFrame() {
    // A new screen gets its first frame at once, as a window host's next frame would come
    // within a frame interval: what the screen leaves to its first frame (a turn to hand over,
    // another screen to load) must not wait for the next due event.
    int changes = 0;
    while (screens_.applyPending()) {
        if (++changes >= MAX_PASSES_AT_ONE_INSTANT) {
            throw std::runtime_error("headless run makes no progress: the screen changes " +
                                     std::to_string(changes) + " times at virtual time " +
                                     std::to_string(scheduler_.now()));
        }
        scheduler_.frame();
    }
    // The scene's safe point: no handler runs between passes.
    if (Screen* screen = screens_.screen()) {
        if (Scene* scene = screen->scene()) {
            scene->collectGarbage();
        }
    }
}

void HeadlessHost::pressBack() {
    screens_.pressBack();
    scheduler_.frame();
    endOfFrame();
}

void HeadlessHost::runFor(double seconds) {
    const double end = scheduler_.now() + std::max(0.0, seconds);
    endOfFrame();
    do {
        if (screens_.quitRequested()) {
            return;
        }
        pass(end - scheduler_.now());
    } while (end - scheduler_.now() > NO_TIME);
}

bool HeadlessHost::runUntil(const std::function<bool()>& done, double maxVirtualSeconds) {
    const double end = scheduler_.now() + std::max(0.0, maxVirtualSeconds);
    endOfFrame();
    while (!done()) {
        if (screens_.quitRequested() || end - scheduler_.now() <= NO_TIME) {
            return false;
        }
        pass(end - scheduler_.now());
    }
    return true;
}

} // namespace platform
