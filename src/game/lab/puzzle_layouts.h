#pragma once

#include "engine/geometry.h"

/// The design points of the evidence puzzles.
namespace game {

inline constexpr int kMostPieces = 6;

struct Jigsaw {
    const char* outlineImage;
    const char* fullImage;
    const char* piecePattern;
    engine::Point imagePoint;
    int pieceCount;
    engine::Point targetSpots[kMostPieces];
};

/// The gun, the knife, the lollipop and the paper.
inline constexpr Jigsaw kJigsaws[] = {
#include "game/lab/jigsaws.inc"
};

/// Where the pieces of any jigsaw fly in from.
inline constexpr engine::Point kStartSpots[kMostPieces] = {
    {-50, 763.298279f},        {1022.054443f, 800.243835f}, {-50, 2.594047f},
    {1018.3255f, 800.566181f}, {512.867645f, 800.243835f},  {512.867645f, 800.243835f},
};

/// Where they wait, and return to after a wrong drop.
inline constexpr engine::Point kHomeSpots[kMostPieces] = {
    {128.567444f, 453.796082f}, {883.435059f, 485.735291f}, {179.637741f, 169.261551f},
    {825.55542f, 175.260284f},  {380.190002f, 159.290695f}, {660.833435f, 163.262817f},
};

/// The debris that is heaped on the ring.
inline constexpr engine::Point kRingPartSpots[] = {
    {433, 407},
    {596, 352},
    {507, 457},
    {538, 415},
    {397, 326},
    {435, 426},
    {460, 296},
    {525.942993f, 388.944916f},
    {488.977844f, 395.916412f},
    {504.055725f, 409.859406f},
    {530.968994f, 342.008881f},
    {460, 296},
    {460, 296},
    {460, 296},
    {460, 296},
};

}  // namespace game
