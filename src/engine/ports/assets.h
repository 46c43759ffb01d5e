#pragma once

#include <memory>
#include <string>

#include "engine/interface.h"
#include "engine/particle_effect.h"
#include "engine/ports/view.h"

namespace engine {

struct Font {
    std::string file;
    int size = 0;  ///< Pixels to the em.
};

/// The game's resources by name. Nothing here fails: a placeholder stands in for what is missing.
class Assets : public Interface {
public:
    virtual std::shared_ptr<const Picture> picture(const std::string& name) = 0;

    /// One line of text in white, so that a tint can colour it.
    virtual std::shared_ptr<const Picture> lettering(const std::string& text, const Font& font) = 0;

    virtual ParticleEffect particleEffect(const std::string& name) = 0;
};

}  // namespace engine
