#pragma once

#include <SDL.h>

#include "engine/runtime.h"

namespace desktop {

/// Tells the runtime of a touch, or of the window being minimised or restored.
void forwardEvent(const SDL_Event& event, engine::Runtime& runtime);

/// Runs the game at up to 60 frames a second until the window is closed.
void runUntilQuit(engine::Runtime& runtime);

}  // namespace desktop
