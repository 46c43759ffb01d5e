#pragma once

#include <memory>

#include "engine/geometry.h"
#include "engine/ports/view.h"

namespace engine {

/// What a particle file says. Lengths are in pixels, times in seconds and angles in degrees.
struct ParticleEffect {
    /// Each particle draws its own value from these, evenly.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::shared_ptr<const Picture> picture;
    Colour tint;
    Blend blend = Blend::Cover;

    float rate = 0;       ///< Births a second.
    float duration = 0;   ///< How long births go on; negative for ever.
    float headStart = 0;  ///< Time that has passed before the effect is first seen.

    Range lifespan;
    Range offsetX;  ///< Of the place of birth from the emitter.
    Range offsetY;
    Range radius;     ///< Further distance of the place of birth, in the direction of flight.
    Range direction;  ///< Anticlockwise from the right.
    Range speed;
    Range size;
    float growth = 1;   ///< The size at death, as a share of that at birth.
    float gravity = 0;  ///< Downwards.
};

}  // namespace engine
