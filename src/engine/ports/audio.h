#pragma once

#include <string>

#include "engine/interface.h"

namespace engine {

class Audio : public Interface {
public:
    /// Plays music in a loop, in place of any that is playing.
    virtual void playMusic(const std::string& name) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    /// From 0 (silent) to 1.
    virtual void setMusicVolume(float volume) = 0;

    /// Plays an effect once, over whatever else is playing, but starts it at most once a frame.
    virtual void playEffect(const std::string& name) = 0;

    /// Spares the music.
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
