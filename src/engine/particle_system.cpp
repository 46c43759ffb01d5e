/*
 * Simulates particles on the time since the effect began. Each advance removes the dead, makes up
 * the births that have come due, and then turns the living into specks for `draw`. A particle
 * stores only its starting values; its place, size and opacity are worked out from its age.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/runtime.h"

namespace engine {
namespace {

/// The share of its life in which a particle fades in, and that in which it fades out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.35f;

/// Looks need no real chance, and a fixed seed lets a scripted run repeat to the pixel.
float pick(ParticleEffect::Range range) {
    // One sequence serves all systems, so an added or reordered pick changes everything drawn from
    // it afterwards.
    static std::minstd_rand chance;
    return std::lerp(range.low, range.high, std::generate_canonical<float, 24>(chance));
}

}  // namespace

// The age begins at the head start, so the first advance makes up the births before it. The
// interval is at least one tick, or the birth loop would never end.
ParticleSystem::ParticleSystem(std::string file)
    : file_(std::move(file)),
      effect_(Runtime::current().ports().assets.particleEffect(file_)),
      birthInterval_(std::max(Duration(1), fromSeconds(1 / effect_.rate))),
      age_(fromSeconds(effect_.headStart)) {
    // With room for the most that can be alive at once, no frame has to allocate.
    const auto most = static_cast<std::size_t>(fromSeconds(effect_.lifespan.high) / birthInterval_);
    // The division rounds down: a lifespan of 0.9 s with a birth every 0.25 s gives 3, though 4
    // can be alive at once.
    particles_.reserve(most + 1);
    specks_.reserve(most + 1);
}

void ParticleSystem::advance(Duration elapsed) {
    Node::advance(elapsed);
    age_ += elapsed;
    // Goes before the births, so that the dead make room within the reserve.
    std::erase_if(particles_, [this](const Particle& p) { return p.birth + p.lifespan <= age_; });

    const Duration lastBirth =
        effect_.duration < 0 ? age_ : std::min(age_, fromSeconds(effect_.duration));
    for (; nextBirth_ <= lastBirth; nextBirth_ += birthInterval_) giveBirth(nextBirth_);

    specks_.clear();
    for (const Particle& particle : particles_) specks_.push_back(speckOf(particle));
}

void ParticleSystem::giveBirth(Duration birth) {
    const Duration lifespan = fromSeconds(pick(effect_.lifespan));
    // After a long head start, many births are of particles that have already died.
    if (birth + lifespan <= age_) return;

    const float angle = pick(effect_.direction) * std::numbers::pi_v<float> / 180;
    const Point heading{std::cos(angle), std::sin(angle)};
    const Point offset{pick(effect_.offsetX), pick(effect_.offsetY)};
    particles_.push_back({.emitter = scenePosition(),
                          .offset = offset + heading * pick(effect_.radius),
                          .velocity = heading * pick(effect_.speed),
                          .size = pick(effect_.size),
                          .birth = birth,
                          .lifespan = lifespan});
}

Speck ParticleSystem::speckOf(const Particle& particle) const {
    const float time = toSeconds(age_ - particle.birth);
    const float lived = time / toSeconds(particle.lifespan);
    const Point fall{0, -effect_.gravity * time * time / 2};
    const float size = particle.size * std::lerp(1.0f, effect_.growth, lived);
    // The scale applies to the flight and the size, not to the emitter. Opacity is half at 0.05 of
    // the life, full from 0.1 to 0.65, and half again at 0.825.
    return {
        .centre = particle.emitter + (particle.offset + particle.velocity * time + fall) * scale,
        .size = Size{size, size} * scale,
        .opacity = opacityOf(std::min({1.0f, lived / kFadeIn, (1 - lived) / kFadeOut}))};
}

void ParticleSystem::draw(View& view) const {
    if (!specks_.empty()) view.draw(*effect_.picture, specks_, effect_.tint, effect_.blend);
}

}  // namespace engine
