#pragma once

#include "engine/services.h"
#include "game/shell/progress.h"

namespace game {

inline bool isSoundOn() {
    return MUSIC == 1;
}

/// Plays an effect unless the sound is switched off.
inline void playSound(const char* name) {
    if (isSoundOn()) engine::audio().playEffect(name);
}

inline void playButtonSound() {
    playSound("other button.mp3");
}

}  // namespace game
