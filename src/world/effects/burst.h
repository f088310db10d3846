#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The frames a step at which every blast plays.
inline constexpr double blast_speed = 19.0 / 30;

/// What tells one kind of `Burst` from another.
struct BurstType {
  Kind kind;
  SpriteId sprite;
  SoundId sound;
  double speed = blast_speed;
  int depth = depths::shot;
  bool Degisken::*latch = nullptr;  ///< Set at its end, so that the next one may hurt the hero.
};

/// A blast, a flare or a puff: it sounds, plays its animation once and is gone. It carries no
/// damage; whoever it hurts takes his own amount in his own handler.
class Burst : public LevelEntity {
 public:
  explicit Burst(const BurstType& type) : LevelEntity(type.kind), type_(type) {}

 protected:
  void on_create() override;
  void on_animation_end() override;

 private:
  BurstType type_;
};

}  // namespace grimbolt
