#pragma once

#include "platform/Http.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/MemoryLog.h"
#include "platform/MemoryStore.h"
#include "platform/RecordingSound.h"
#include "platform/RecordingVibration.h"
#include "platform/Rng.h"
#include "platform/Scheduler.h"
#include "platform/ScreenDirector.h"
#include "platform/SeedSource.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Store.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Runs the game without a window, for tests, the simulator and `chan --headless`.
//
// Each pass of its loop is what a window host does per drawn frame: jump the scheduler to the
// next due instant (running what falls due there), run one frame, make a queued screen change
// (a new screen gets its first frame at once, at the same instant), then collect the shown
// scene's destroyed nodes. Time jumps from event to event, so idle virtual minutes cost nothing;
// only while something waits on frames (an until() condition, Actor::requestFrames) does it step at
// frameInterval instead. Fixed steps crossed by a jump arrive coalesced (see Scheduler).
//
// The host owns every service it hands out in services(); the store, the log and the sound may
// instead be the caller's (they must outlive the host). Defaults are test doubles: a
// MemoryStore, a MemoryLog and a RecordingSound.
class HeadlessHost {
public:
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    // Passes at one instant before the host gives up on a run that makes no progress (a frame
    // or task that keeps asking for more at the same time).
    static constexpr int MAX_PASSES_AT_ONE_INSTANT = 100000;

    struct Options {
        std::uint64_t seed = 1;
        Store* store = nullptr;
        Log* log = nullptr;
        Sound* sound = nullptr;
        // Makes the HTTP client on the host's scheduler; by default no network (OfflineHttp),
        // so a headless run never reaches out and always does the same.
        std::function<std::unique_ptr<Http>(Scheduler&)> makeHttp;
        // The caller's picture decoder; by default none (every picture refused).
        ImageDecoder* images = nullptr;
        // The caller's vibration (a window's, which shakes the table); by default a
        // RecordingVibration, which shows no motion.
        Vibration* vibration = nullptr;
        int width = WIDTH;
        int height = HEIGHT;
        double frameInterval = FRAME_INTERVAL;
    };

    HeadlessHost();
    explicit HeadlessHost(const Options& options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Services& services() { return services_; }
    Scheduler& scheduler() { return scheduler_; }
    ScreenDirector& screens() { return screens_; }
    Store& store() { return store_; }
    Log& log() { return log_; }
    Sound& sound() { return sound_; }
    Http& http() { return *http_; }
    // The host's own double (the services hold the caller's when one was given).
    RecordingVibration& vibration() { return vibration_; }
    SeedSource& seeds() { return seeds_; }
    RandomSource& random() { return random_; }
    // The host's own doubles; std::logic_error when the caller supplied that service.
    MemoryLog& memoryLog();
    MemoryStore& memoryStore();
    RecordingSound& recordingSound();

    // Runs seconds of virtual time (0: one pass at the current instant). Stops early when the
    // game asks to quit.
    void runFor(double seconds);
    // Runs until done() holds (checked before each pass) or maxVirtualSeconds have passed or
    // the game asks to quit; whether done() held.
    bool runUntil(const std::function<bool()>& done, double maxVirtualSeconds);
    // The back key goes down now, between passes; a frame follows at once, as a window runs one
    // within a frame interval of any input.
    void pressBack();

    // Throws std::runtime_error when MAX_PASSES_AT_ONE_INSTANT passes run without time moving.
    void pass(double maxSeconds);

private:
    // The end of a pass: queued screen changes, each new screen's first frame, the garbage.
    void endOfFrame();

    // Declared first so that it is destroyed last: every actor goes before it.
    Scheduler scheduler_;
    std::unique_ptr<MemoryStore> ownStore_;
    std::unique_ptr<MemoryLog> ownLog_;
    std::unique_ptr<RecordingSound> ownSound_;
    Store& store_;
    Log& log_;
    Sound& sound_;
    // Made on the scheduler, so it goes before the scheduler does.
    std::unique_ptr<Http> http_;
    NoImageDecoder noImages_;
    ImageDecoder& images_;
    RecordingVibration vibration_;
    Vibration& vibrationService_;
    SeedSource seeds_;
    Rng random_;
    ScreenDirector screens_;
    Services services_;
    double frameInterval_;
    int passesAtThisInstant_ = 0;
};

} // namespace platform
