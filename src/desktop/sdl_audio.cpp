/*
 * Plays one piece of music and a number of overlapping effects through SDL_mixer. Music is loaded
 * afresh for each request, whereas an effect is loaded on first use and then kept. If the device
 * did not open, every call that would reach the mixer is skipped.
 */
#include "desktop/sdl_audio.h"

#include <utility>

#include "engine/log.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44'100;
// At 44100 samples a second, a buffer of 1024 lasts about 23 ms, which is roughly the delay before
// an effect is heard.
constexpr int kBufferSamples = 1024;
// One more effect than this finds no free channel and is not heard.
constexpr int kEffectsAtOnce = 16;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

}  // namespace

SdlAudio::SdlAudio(AssetFolder& folder, std::function<engine::Duration()> clock)
    : folder_(folder),
      clock_(std::move(clock)),
      hasDevice_(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    if (hasDevice_) {
        Mix_AllocateChannels(kEffectsAtOnce);
    } else {
        engine::logError("there is no sound device, so the game is silent: %s", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    // Music and samples must be freed before the mixer closes; left to the members' own
    // destruction, they would go after it.
    music_.reset();
    effects_.clear();
    if (hasDevice_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& name) {
    if (!hasDevice_) return;
    // The new file is loaded before the old music is freed, which also stops it. If loading fails,
    // silence follows and not the former piece.
    music_.reset(Mix_LoadMUS(folder_.pathOf(name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), kForever) != 0) {
        folder_.reportMissing(name, SDL_GetError());
    }
}

void SdlAudio::pauseMusic() {
    if (hasDevice_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (hasDevice_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    // The mixer counts from 0 to 128, so 0.5 becomes 64.
    if (hasDevice_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void SdlAudio::playEffect(const std::string& name) {
    if (!hasDevice_) return;
    const auto [entry, isNew] = effects_.try_emplace(name);
    auto& [samples, lastStart] = entry->second;
    if (isNew) {
        samples.reset(Mix_LoadWAV(folder_.pathOf(name).c_str()));
        // The entry stays with null samples, so an unusable file is not loaded again at each
        // request.
        if (!samples) folder_.reportMissing(name, SDL_GetError());
    }
    // Copies that start together are not heard as several: they add up, and clip.
    const bool hasJustStarted = lastStart && clock_() - *lastStart < engine::kFrame;
    if (!samples || hasJustStarted) return;
    Mix_PlayChannel(kAnyChannel, samples.get(), 0);
    lastStart = clock_();
}

void SdlAudio::stopAllEffects() {
    if (hasDevice_) Mix_HaltChannel(kAnyChannel);
    // With the starts forgotten, an effect that was just cut off can play again within the same
    // frame.
    for (auto& [name, effect] : effects_) effect.lastStart.reset();
}

}  // namespace desktop
