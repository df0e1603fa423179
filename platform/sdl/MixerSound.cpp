#include "platform/sdl/MixerSound.h"

#include <algorithm>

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

MixerSound::MixerSound(std::filesystem::path clipDir, platform::Log& log, Start when)
    : clipDir_(std::move(clipDir)), log_(log) {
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
    // After a failed open the subsystem stays up until the sound goes: shutting it down waits
    // for SDL's device-watch thread, a pause the player would see at start-up.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.error(std::string("no audio, the game stays silent: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(16);
    setVolume(volume_);
}

MixerSound::~MixerSound() {
    if (open_) {
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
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
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void MixerSound::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) {
        Mix_Volume(-1, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
    }
}

Mix_Chunk* MixerSound::clip(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        return it->second.get();
    }
    ChunkHandle chunk;
    if (!plainName(name)) {
        log_.error("sound clip name refused: \"" + std::string(name) + "\"");
    } else {
        std::filesystem::path file = clipDir_ / (std::string(name) + ".wav");
        // The file is opened and closed here: SDL_mixer leaks the file handle it opens itself
        // when the file is not a sound it can read.
        if (SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb")) {
            chunk.reset(Mix_LoadWAV_RW(in, 0));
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
