#pragma once

#include "enemies/remains.h"

namespace grimbolt {

/// The rock that a golem throws. It flies in an arc and shatters on a walkway, a ceiling or the
/// riot shield; the hero deals with it himself.
class Kaya final : public LevelEntity {
 public:
  Kaya() : LevelEntity(kinds::kaya) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_outside() override { remove(); }

  void shatter();
};

/// One of the stones that a dead golem bursts into. It is layered among the living by where it
/// falls, and no door shoves it. One that gets as far as a lift is seen to crumble away.
class EnemyGolemDie final : public Debris {
 public:
  /// It flies up and towards that side.
  explicit EnemyGolemDie(Facing side);

 private:
  void on_create() override;
  void settle() override;
  void draw(Canvas& canvas) const override;

  double seen_size_ = 1;
};

}  // namespace grimbolt
