#pragma once

#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/Sound.h"
#include "platform/sdl/Handles.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace platform::sdl {

// Sound through SDL2_mixer: a clip named "danh" plays dir/danh.wav, loaded on first use and
// kept. A clip that is missing or unreadable plays as silence and is logged once; a machine
// without an audio device gives a silent but working Sound, also logged once.
//
// Opening the audio device can take a long time (and failing to, longer still), so a window
// makes the sound with Start::Later and calls start() once its first frame is on the screen;
// until then clips are not heard. SDL2_mixer itself (and the dozens of codec and sound-server
// libraries it pulls in) is loaded by start() too, not when the program starts, and only once an
// audio device has been seen to open.
class MixerSound final : public platform::Sound {
public:
    enum class Start { Now, Later };
    // The library's name as the package installs it (its soname).
    static constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

    // `library` is the SDL2_mixer start() loads; one that cannot be loaded leaves the sound
    // silent, logged once.
    MixerSound(std::filesystem::path clipDir, platform::Log& log, Start when = Start::Now,
               std::string library = LIBRARY);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void play(std::string_view clip) override;
    // Clamped to 0..1; 0 plays nothing at all.
    void setVolume(float volume) override;
    float volume() const override { return volume_; }

    // Opens the audio device; only the first call does anything. Where no device opens, SDL's
    // audio is shut down on a thread of its own.
    void start();
    bool hasAudio() const { return open_; }
    // Waits until SDL's audio is shut down where start() found no device (the destructor does).
    void settle();

private:
    struct Library;
    using ChunkHandle = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Mix_Chunk* clip(std::string_view name);
    // Whether SDL opens an audio device as the mixer would ask for it; the device is closed
    // again. False leaves SDL's error set.
    static bool deviceOpens();

    static constexpr int CHUNK_SAMPLES = 1024;

    std::filesystem::path clipDir_;
    platform::Log& log_;
    std::string library_;
    bool started_ = false;
    // The audio subsystem is up and is shut down with the sound (where a device opened, even if
    // the mixer then failed).
    bool subsystem_ = false;
    std::thread shuttingDown_;
    bool open_ = false;
    float volume_ = 1.0f;
    // SDL2_mixer's entry points, once start() has loaded it; declared before the clips, which
    // are freed through it.
    std::unique_ptr<Library> mix_;
    // A null handle records a clip that could not be loaded, so it is not retried or relogged.
    std::map<std::string, ChunkHandle, std::less<>> clips_;
};

} // namespace platform::sdl
