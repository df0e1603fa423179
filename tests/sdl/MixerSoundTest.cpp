#include "platform/sdl/MixerSound.h"

#include "SdlTesting.h"
#include "platform/MemoryLog.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using platform::MemoryLog;
using platform::sdl::MixerSound;

namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
std::string tinyWav() {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate / 10;
    const std::uint32_t dataBytes = samples * 2;
    std::string wav;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    auto u16 = [&](std::uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    wav += "RIFF";
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav += std::string(dataBytes, '\0');
    return wav;
}

class MixerSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::useHeadlessDrivers();
        dir.write("danh.wav", tinyWav());
        dir.write("hong.wav", "not a sound");
    }
    sdltest::TempDir dir;
    MemoryLog log;
};

} // namespace

TEST_F(MixerSoundTest, PlaysClipsByNameAndLogsEachBadClipOnce) {
    MixerSound sound(dir.path(), log);
    ASSERT_TRUE(sound.hasAudio()) << "the dummy audio driver opens";
    sound.play("danh");
    sound.play("danh");
    EXPECT_TRUE(log.errors().empty());

    for (int i = 0; i < 3; ++i) {
        sound.play("khong-co");
        sound.play("hong");
        sound.play("../danh");
    }
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("khong-co.wav"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("hong.wav"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("refused"), std::string::npos) << errors[2];
}

// A sound started later is silent until start(); the volume set before then holds.
TEST_F(MixerSoundTest, ALaterStartOpensTheDeviceOnlyWhenAsked) {
    MixerSound sound(dir.path(), log, MixerSound::Start::Later);
    EXPECT_FALSE(sound.hasAudio());
    sound.setVolume(0.5f);
    sound.play("khong-co");
    EXPECT_TRUE(log.errors().empty()) << "nothing is looked up before the device opens";
    sound.start();
    ASSERT_TRUE(sound.hasAudio());
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    sound.start();
    EXPECT_TRUE(sound.hasAudio());
    sound.play("khong-co");
    EXPECT_EQ(log.errors().size(), 1u);
}

// Without SDL2_mixer the game goes on silent: one log line naming the library, then nothing.
TEST_F(MixerSoundTest, AMissingMixerLeavesASilentSoundAndOneLogLine) {
    MixerSound sound(dir.path(), log, MixerSound::Start::Later, "libchan-no-such-mixer.so.0");
    sound.setVolume(0.5f);
    sound.start();
    EXPECT_FALSE(sound.hasAudio());
    sound.play("danh");
    sound.play("khong-co");
    sound.setVolume(1.0f);
    const auto errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("silent"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("libchan-no-such-mixer.so.0"), std::string::npos) << errors[0];
}

// SDL's disk driver stands in for a machine's audio: it opens a device only where it can write
// its file. Where no device opens, the mixer is not even loaded (its name, here one that does
// not exist, never shows in the log line); where one opens, the sound plays as before.
TEST_F(MixerSoundTest, TheMixerLoadsOnlyWhereADeviceOpens) {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    {
        SDL_setenv("SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "out.raw").string().c_str(), 1);
        MixerSound sound(dir.path(), log, MixerSound::Start::Later, "libchan-no-such-mixer.so.0");
        sound.start();
        EXPECT_FALSE(sound.hasAudio());
        sound.play("danh");
        const auto errors = log.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("no audio, the game stays silent: ", 0), 0u) << errors[0];
        EXPECT_EQ(errors[0].find("libchan-no-such-mixer"), std::string::npos) << errors[0];
        // Nor does SDL's audio stay up (with its thread looking for devices) for nothing.
        sound.settle();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        sound.play("danh");
        EXPECT_EQ(log.errors().size(), 1u);
    }
    {
        SDL_setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").string().c_str(), 1);
        MemoryLog opened;
        MixerSound sound(dir.path(), opened, MixerSound::Start::Later);
        sound.setVolume(0.25f);
        sound.start();
        ASSERT_TRUE(sound.hasAudio()) << opened.errors().front();
        EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
        sound.play("danh");
        EXPECT_TRUE(opened.errors().empty());
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(MixerSoundTest, VolumeIsClampedAndZeroIsSilent) {
    MixerSound sound(dir.path(), log);
    sound.setVolume(2.0f);
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);
    sound.setVolume(-1.0f);
    EXPECT_FLOAT_EQ(sound.volume(), 0.0f);
    // Silent: the missing clip is not even looked up.
    sound.play("khong-co");
    EXPECT_TRUE(log.errors().empty());
    sound.setVolume(0.5f);
    EXPECT_FLOAT_EQ(sound.volume(), 0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
}

// Every clip the table and the declaration panel play is committed and loads.
TEST_F(MixerSoundTest, CommittedClipsAllLoad) {
    MixerSound sound(std::filesystem::path(CHAN_SOURCE_DIR) / "assets" / "sounds", log);
    ASSERT_TRUE(sound.hasAudio());
    for (const char* clip : {"boc", "danh", "duoi1", "duoi2", "an1", "an2", "chiu1", "chiu2", "u1",
                             "u2", "xuong-dung", "xuong-sai"}) {
        sound.play(clip);
    }
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}
