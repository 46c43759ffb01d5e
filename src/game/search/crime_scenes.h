/*
 * Holds the art and object positions of each level as constants, and stops the build unless there
 * is one row per level.
 */
#pragma once

#include <iterator>

#include "engine/geometry.h"
#include "game/common/levels.h"

namespace game {

struct CrimeScene {
    const char* background;
    const char* overlay;
    engine::Point overlayPoint;
    const char* iconPattern;
    engine::Point objectPoints[kObjectCount];
};

inline constexpr CrimeScene kCrimeScenes[] = {
#include "game/search/crime_scenes.inc"
};
static_assert(std::size(kCrimeScenes) == kLevelCount);

}  // namespace game
