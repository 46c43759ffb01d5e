/*
 * Declares the mixer-backed audio port, whose loaded sounds live in its members and whose clock
 * serves to space out repeated effects.
 */
#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <optional>

#include "desktop/asset_folder.h"
#include "desktop/sdl_handle.h"
#include "engine/duration.h"
#include "engine/ports/audio.h"

namespace desktop {

/// Plays through the default sound device, or stays silent if there is none.
class SdlAudio : public engine::Audio {
public:
    // The clock is only ever compared with its own earlier readings, so its starting point does
    // not matter, but it must not run backwards.
    SdlAudio(AssetFolder& folder, std::function<engine::Duration()> clock);
    ~SdlAudio() override;

    void playMusic(const std::string& name) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& name) override;
    void stopAllEffects() override;

private:
    struct Effect {
        Handle<Mix_Chunk, Mix_FreeChunk> samples;  // Null if unusable.
        // Empty before the first start and after stopAllEffects(), and then nothing holds the
        // effect back.
        std::optional<engine::Duration> lastStart;
    };

    // Only referred to, so the folder must outlive this object.
    AssetFolder& folder_;
    std::function<engine::Duration()> clock_;
    bool hasDevice_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    // Entries are not removed before destruction, so memory grows with the number of different
    // effects played.
    std::map<std::string, Effect> effects_;
};

}  // namespace desktop
