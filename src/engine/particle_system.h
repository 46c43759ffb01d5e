#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_effect.h"

namespace engine {

/// Plays a particle file. Particles stay behind when the system moves, so it leaves a trail.
class ParticleSystem final : public Node {
public:
    explicit ParticleSystem(std::string file);

    const std::string& file() const { return file_; }

private:
    struct Particle {
        Point emitter;  // Where the system was in the scene at the birth.
        Point offset;
        Point velocity;
        float size;
        Duration birth;
        Duration lifespan;
    };

    void advance(Duration elapsed) override;
    void draw(View& view) const override;

    void giveBirth(Duration birth);
    Speck speckOf(const Particle& particle) const;

    std::string file_;
    ParticleEffect effect_;
    Duration birthInterval_;
    Duration age_;
    Duration nextBirth_{};
    std::vector<Particle> particles_;
    std::vector<Speck> specks_;
};

}  // namespace engine
