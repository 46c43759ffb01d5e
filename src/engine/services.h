#pragma once

#include <cstdint>

#include "engine/director.h"
#include "engine/ports/advertising.h"
#include "engine/ports/audio.h"
#include "engine/settings.h"

/// What a game can ask of the runtime that it is running in.
namespace engine {

Director& director();
Settings& settings();
Audio& audio();
Advertising& advertising();

/// Any 32-bit number, from the platform's random source.
std::uint32_t randomNumber();

}  // namespace engine
