/*
 * Gathers the particles of a level in one system, moves them once a step and draws them at one
 * depth.
 */
#pragma once

#include "data/depths.h"
#include "data/kinds.h"
#include "runtime/graphics/particles.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

/// The level's particle system.
class Ps final : public Entity {
 public:
  Ps() : Entity(kinds::ps) { depth = depths::particles; }

  // Nothing refers back to the emitter, so its particles go on after it is removed.
  void emit(const ParticleType& type, int count, Vec2 at) {
    particles_.emit(type, count, at, random());
  }

 private:
  void on_step() override { particles_.step(); }
  void draw(Canvas& canvas) const override { particles_.draw(canvas); }

  ParticleSystem particles_;
};

}  // namespace grimbolt
