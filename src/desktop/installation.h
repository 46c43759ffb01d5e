#pragma once

#include <filesystem>

#include "engine/application.h"

/// The parts of the game that lie beside the running program, wherever that was started from.
namespace desktop {

std::filesystem::path defaultAssetFolder();

/// Loads the game's library, calls its native entry and has the application that this makes choose
/// its context attributes. The library stays loaded. Throws if it is missing or not the game.
engine::Application& loadGame();

}  // namespace desktop
