#pragma once

#include <filesystem>
#include <string>

#include "engine/particle_effect.h"

namespace desktop {

struct ParticleFile {
    std::string pictureName;
    engine::ParticleEffect effect;  ///< Still without its picture.
};

/// Reads an XML property list whose keys are the members of `ParticleEffect`. A range is an array
/// of two numbers and the tint one of three. Throws if the file is missing or makes no sense.
ParticleFile readParticleFile(const std::filesystem::path& path);

}  // namespace desktop
