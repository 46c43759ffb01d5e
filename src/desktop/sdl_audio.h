#pragma once

#include <SDL_mixer.h>

#include <map>

#include "desktop/asset_folder.h"
#include "desktop/sdl_handle.h"
#include "engine/ports/audio.h"

namespace desktop {

/// Plays through the default sound device, or stays silent if there is none.
class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(AssetFolder& folder);
    ~SdlAudio() override;

    void playMusic(const std::string& name) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& name) override;
    void stopAllEffects() override;

private:
    AssetFolder& folder_;
    bool hasDevice_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;  // Null if unusable.
};

}  // namespace desktop
