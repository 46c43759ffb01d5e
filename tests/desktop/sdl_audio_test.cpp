// Listens at the sound device. Each sound holds one level throughout, so the level that arrives
// tells which are playing, and how many times over.
#include "desktop/sdl_audio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/eventually.h"
#include "support/scratch_folder.h"

namespace {

// Each level has its own decimal digit, so a sum can be read back: 210 is two of kEffect, one of
// kOtherEffect and no music.
constexpr int kMusic = 1000;
constexpr int kEffect = 100;
constexpr int kOtherEffect = 10;

constexpr std::uint32_t kSampleRate = 44'100;
constexpr Uint16 kBytesPerStereoSample = 4;
constexpr std::uint32_t kBytesPerSecond = kSampleRate * kBytesPerStereoSample;

// The type of each argument decides how many bytes it adds: Uint16{1} gives two, a plain 16 gives
// four.
template <class... Fields>
std::string bytesOf(Fields... fields) {
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

/// In the device's own format, so that no conversion changes the level.
std::string waveFile(Sint16 level, std::uint32_t size) {
    std::string samples;
    while (samples.size() < size) samples += bytesOf(level, level);
    const std::string format = bytesOf(Uint16{1}, Uint16{2}, kSampleRate, kBytesPerSecond,
                                       kBytesPerStereoSample, Uint16{16});
    // The 36 counts what follows the first size field, apart from the samples: 8 for the two tags,
    // 4 + 16 for the format and 8 for the data header.
    return "RIFF" + bytesOf(36 + size) + "WAVEfmt " + bytesOf(16) + format + "data" +
           bytesOf(size) + samples;
}

// The audio is declared last, so it is destroyed before the folder and the clock that it was
// given.
class Sound : public testing::Test {
protected:
    Sound() {
        // The music lasts a twentieth of a second, so hearing it later proves that it loops. The
        // effects last thirty seconds and outlive the checks.
        writeFile(scratch / "music.wav", waveFile(kMusic, kBytesPerSecond / 20));
        writeFile(scratch / "effect.wav", waveFile(kEffect, kBytesPerSecond * 30));
        writeFile(scratch / "other.wav", waveFile(kOtherEffect, kBytesPerSecond * 30));
        // The driver and its output file have to be chosen before the audio is made below.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
        audio.emplace(folder, [this] { return now; });
    }

    /// The level that reaches the device a quarter of a second from now, long after the music's
    /// end.
    Sint16 level() const {
        // A quarter of a second is 44,100 bytes.
        const auto later = std::filesystem::file_size(device) + kBytesPerSecond / 4;
        EXPECT_TRUE(eventually([&] { return std::filesystem::file_size(device) >= later; }));
        Sint16 sample = 0;
        readFile(device).copy(reinterpret_cast<char*>(&sample), sizeof sample,
                              later - kBytesPerStereoSample);
        return sample;
    }

    ScratchFolder scratch;
    std::filesystem::path device = scratch / "device.raw";
    desktop::AssetFolder folder{scratch / ""};
    engine::Duration now{};
    std::optional<desktop::SdlAudio> audio;
};

TEST_F(Sound, TheMusicLoopsAndAnEffectIsHeardWhileItIsSilent) {
    audio->playMusic("music.wav");
    EXPECT_EQ(level(), kMusic);

    audio->setMusicVolume(0);
    EXPECT_EQ(level(), 0);
    audio->playEffect("effect.wav");
    EXPECT_EQ(level(), kEffect);
}

TEST_F(Sound, EffectsOverlapButEachStartsAtMostOnceAFrame) {
    for (int copy = 0; copy < 7; ++copy) {
        audio->playEffect("effect.wav");
        audio->playEffect("other.wav");
        now += engine::kFrame / 10;
    }
    EXPECT_EQ(level(), kEffect + kOtherEffect);

    // One frame after the first start but only 0.4 of a frame after the last refused request, so a
    // refusal must not prolong the wait.
    now = engine::kFrame;
    audio->playEffect("effect.wav");
    EXPECT_EQ(level(), 2 * kEffect + kOtherEffect);

    audio->stopAllEffects();
    audio->playEffect("effect.wav");
    EXPECT_EQ(level(), kEffect) << "one that was stopped can start again at once";
}

}  // namespace
