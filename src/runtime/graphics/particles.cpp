/*
 * Keeps a list of short-lived particles: `emit` adds them with values rolled from their type,
 * `step` moves them and drops those whose life is over, and `draw` turns each into a sprite pose.
 * Growth changes a particle's running values for good, while wiggle is worked out from its age and
 * phase and added only where a value is used.
 */
#include "runtime/graphics/particles.h"

#include <algorithm>
#include <cstdlib>

namespace grimbolt {
namespace {

constexpr int wiggle_period = 12;

}  // namespace

void ParticleSystem::emit(const ParticleType& type, int count, Vec2 at, Random& random) {
  const auto roll = [&](const Varying& value) { return random.real(value.low, value.high); };
  for (int born = 0; born < count; ++born) {
    // Braced initialisers run in the order written, so reordering these rolls changes what a given
    // seed produces.
    particles_.push_back({.type = &type,
                          .at = at,
                          .size = roll(type.size),
                          .speed = roll(type.speed),
                          .direction = roll(type.direction),
                          .orientation = roll(type.orientation),
                          .life = random.between(type.life.low, type.life.high),
                          .phase = random.between(0, wiggle_period - 1)});
  }
}

void ParticleSystem::step() {
  for (Particle& particle : particles_) particle.fly();
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Canvas& canvas) const {
  for (const Particle& particle : particles_)
    canvas.sprite(particle.type->picture, particle.pose());
}

/// Runs evenly from 1 to -1 and back.
double ParticleSystem::Particle::swing() const {
  constexpr int half_period = wiggle_period / 2;
  // With a period of 12, a sum of 0 gives 1, 3 gives 0, 6 gives -1 and 9 gives 0 again.
  return 2.0 * std::abs((age + phase) % wiggle_period - half_period) / half_period - 1;
}

void ParticleSystem::Particle::fly() {
  ++age;
  size = std::max(size + type->size.growth, 0.0);
  speed = std::max(speed + type->speed.growth, 0.0);
  direction += type->direction.growth;
  orientation += type->orientation.growth;
  if (type->gravity != 0) {
    // Gravity changes the stored speed and direction, so its pull builds up from step to step.
    const Vec2 velocity = unit_vector(direction) * speed + Vec2{0, type->gravity};
    speed = length(velocity);
    direction = direction_of(velocity);
  }
  at += unit_vector(direction + swing() * type->direction.wiggle) *
        (speed + swing() * type->speed.wiggle);
}

Pose ParticleSystem::Particle::pose() const {
  const double lived = static_cast<double>(age) / life;
  const ParticleType::Tints& tint = type->tint;
  // A quarter of the way through its life, a particle's tint is halfway from birth to middle.
  return {.at = at,
          .scale = type->scale * (size + swing() * type->size.wiggle),
          .angle = orientation + swing() * type->orientation.wiggle +
                   (type->along_motion ? direction : 0),
          .opacity = type->fades ? 1 - lived : 1,
          .tint = lived < 0.5 ? mix(tint.birth, tint.middle, 2 * lived)
                              : mix(tint.middle, tint.death, 2 * lived - 1)};
}

}  // namespace grimbolt
