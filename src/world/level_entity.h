#pragma once

#include "data/depths.h"
#include "data/egun.h"
#include "data/kinds.h"
#include "runtime/scene/entity.h"
#include "world/degisken.h"
#include "world/effects/particle_types.h"
#include "world/effects/splat.h"

namespace grimbolt {

/// An entity that stands in a level, and so has the level's record, particles, blood and talk line
/// at hand.
class LevelEntity : public Entity {
 public:
  using Entity::Entity;

  Degisken& degisken() const {
    if (degisken_ == nullptr) degisken_ = scene().first<Degisken>(kinds::degisken);
    return *degisken_;
  }

  void say(Topic topic) const;

  void emit(const ParticleType& type, int count, Vec2 at) const;
  /// A burst that is left out on medium graphics.
  void emit_on_high(const ParticleType& type, int count, Vec2 at) const;

  /// Paints splats round itself, if the blood option is on.
  void bleed(const Splat& splat, int count = 1) const;

 protected:
  bool high_graphics() const;

 private:
  mutable Degisken* degisken_ = nullptr;  // It lives as long as the scene.
};

/// An enemy's bullet, as the hero sees it: `bullet_e` and `bullet_boss_1` are of this class.
class EnemyShot : public LevelEntity {
 public:
  EnemyShot(Kind kind, const HitValues& values) : LevelEntity(kind), hit(values) {}

  const HitValues hit;
};

}  // namespace grimbolt
