#include "platform/sdl/MixerSound.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sdl {

namespace {

// Clip names come from the game's own tables; anything but a plain name is refused so a name can
// never reach outside the clip folder.
bool plainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

} // namespace

// SDL2_mixer's entry points, the library loaded at the sound's start.
struct MixerSound::Library {
    explicit Library(const std::string& file) : so(file) {
        so.find(openAudio, "Mix_OpenAudio");
        so.find(closeAudio, "Mix_CloseAudio");
        so.find(allocateChannels, "Mix_AllocateChannels");
        so.find(volume, "Mix_Volume");
        so.find(haltChannel, "Mix_HaltChannel");
        so.find(playChannelTimed, "Mix_PlayChannelTimed");
        so.find(loadWav, "Mix_LoadWAV_RW");
        so.find(freeChunk, "Mix_FreeChunk");
    }

    platform::SharedLibrary so;
    int (*openAudio)(int, Uint16, int, int) = nullptr;
    void (*closeAudio)() = nullptr;
    int (*allocateChannels)(int) = nullptr;
    int (*volume)(int, int) = nullptr;
    int (*haltChannel)(int) = nullptr;
    int (*playChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    Mix_Chunk* (*loadWav)(SDL_RWops*, int) = nullptr;
    void (*freeChunk)(Mix_Chunk*) = nullptr;
};

MixerSound::MixerSound(std::filesystem::path clipDir, platform::Log& log, Start when,
                       std::string library)
    : clipDir_(std::move(clipDir)), log_(log), library_(std::move(library)) {
    if (when == Start::Now) {
        start();
    }
}

void MixerSound::start() {
    if (started_) {
        return;
    }
    started_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.error(std::string("no audio, the game stays silent: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    // Where no device opens (no sound card, no sound server), the mixer and the codecs it links
    // would only cost their memory and their loading: a device opened and closed first, as the
    // mixer would open it, tells. No device listed proves nothing: some drivers list none.
    if (!deviceOpens()) {
        log_.error(std::string("no audio, the game stays silent: ") + SDL_GetError());
        // SDL's audio keeps a thread that looks for new devices ten times a second, which would
        // keep an idle game busy for a sound it cannot play. Shutting the audio down waits for
        // that thread (up to a tenth of a second), so it goes down beside the window.
        subsystem_ = false;
        shuttingDown_ = std::thread([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
        return;
    }
    try {
        mix_ = std::make_unique<Library>(library_);
    } catch (const std::runtime_error& e) {
        log_.error(std::string("no audio, the game stays silent: ") + e.what());
        return;
    }
    // After a failed open the subsystem stays up until the sound goes: shutting it down waits
    // for SDL's device-watch thread, a pause the player would see at start-up.
    if (mix_->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SAMPLES) != 0) {
        log_.error(std::string("no audio, the game stays silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    mix_->allocateChannels(16);
    setVolume(volume_);
}

bool MixerSound::deviceOpens() {
    // The mixer's own request (Mix_OpenAudio): its default rate and format, stereo, and leave to
    // change the rate and the channels.
    SDL_AudioSpec want{};
    want.freq = MIX_DEFAULT_FREQUENCY;
    want.format = MIX_DEFAULT_FORMAT;
    want.channels = 2;
    want.samples = CHUNK_SAMPLES;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        return false;
    }
    SDL_CloseAudioDevice(device);
    return true;
}

void MixerSound::settle() {
    if (shuttingDown_.joinable()) {
        shuttingDown_.join();
    }
}

MixerSound::~MixerSound() {
    settle();
    if (open_) {
        mix_->haltChannel(-1);
        clips_.clear();
        mix_->closeAudio();
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerSound::play(std::string_view name) {
    if (!open_ || volume_ <= 0.0f) {
        return;
    }
    if (Mix_Chunk* chunk = clip(name)) {
        // All channels busy is not worth a log line: the clip is simply not heard.
        mix_->playChannelTimed(-1, chunk, 0, -1);
    }
}

void MixerSound::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        mix_->volume(-1, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
    }
}

Mix_Chunk* MixerSound::clip(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        return it->second.get();
    }
    ChunkHandle chunk(nullptr, mix_->freeChunk);
    if (!plainName(name)) {
        log_.error("sound clip name refused: \"" + std::string(name) + "\"");
    } else {
        std::filesystem::path file = clipDir_ / (std::string(name) + ".wav");
        // The file is opened and closed here: SDL_mixer leaks the file handle it opens itself
        // when the file is not a sound it can read.
        if (SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb")) {
            chunk.reset(mix_->loadWav(in, 0));
            SDL_RWclose(in);
        }
        if (!chunk) {
            log_.error("sound clip " + file.string() + " not played: " + Mix_GetError());
        }
    }
    Mix_Chunk* raw = chunk.get();
    clips_.emplace(std::string(name), std::move(chunk));
    return raw;
}

} // namespace platform::sdl
