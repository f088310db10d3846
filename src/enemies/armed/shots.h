#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// An enemy's bullet. It flies through doors and enemies and ends on a floor or a ceiling; the hero
/// and his riot shield deal with it themselves.
class BulletE final : public EnemyShot {
 public:
  /// The boss's bullets are a kind of their own, with another picture.
  BulletE(Kind kind, const HitValues& values) : EnemyShot(kind, values) {}

 private:
  void on_create() override;
  void on_outside() override { remove(); }
};

/// An enemy's rocket. Unlike other shots it does its damage itself; its blast is only a show.
class BulletBazookaE final : public LevelEntity {
 public:
  BulletBazookaE() : LevelEntity(kinds::bullet_bazooka_e) {}

 private:
  void on_create() override;
  void on_step() override { emit(pt_baz, 1, position); }
  void on_outside() override { remove(); }
};

}  // namespace grimbolt
