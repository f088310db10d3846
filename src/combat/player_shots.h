#pragma once

#include "world/level_entity.h"

// What the hero's weapons put into the level. None of it carries damage: the enemy that it touches
// works out what it costs him, and removes a bullet or a pellet.

namespace grimbolt {

/// A shot that flies straight on through the building until it leaves the view.
class PlayerShot : public LevelEntity {
 public:
  PlayerShot(Kind kind, SpriteId picture) : LevelEntity(kind), picture_(picture) {}

 protected:
  void on_create() override;
  void on_outside() override { remove(); }

 private:
  SpriteId picture_;
};

/// The ordinary bullet, which the building stops.
class BulletB final : public PlayerShot {
 public:
  BulletB() : PlayerShot(kinds::bullet_b, "spr_bullet_b"_sprite) {}

 private:
  void on_create() override;
};

/// The rocket. It bursts on the first enemy that it meets, a skeleton excepted.
class BulletBazookaB final : public PlayerShot {
 public:
  BulletBazookaB() : PlayerShot(kinds::bullet_bazooka_b, "spr_bullet_bazooka_b"_sprite) {}

 private:
  void on_create() override;
  void on_step() override { emit(pt_baz, 1, position); }

  void burst();
};

}  // namespace grimbolt
