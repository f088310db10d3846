#pragma once

#include "world/hero/player_body.h"

namespace grimbolt {

/// The hero's legs: one picture serves all his weapon poses. They are drawn just behind him, in the
/// same frame as he.
class PlayerBacak final : public Entity {
 public:
  explicit PlayerBacak(PlayerBody& hero) : Entity(Kind("player_bacak")), hero_(hero) {}

 private:
  void on_create() override;
  void on_end_step() override;
  void draw(Canvas& canvas) const override;

  Ref<PlayerBody> hero_;
};

/// The hero falling, and then lying where he fell. He always ends facing left: if he was walking
/// the other way, the blow spins him round.
class PlayerDie final : public Entity {
 public:
  PlayerDie(SpriteId fall, SpriteId gun) : Entity(Kind("player_die")), fall_(fall), gun_(gun) {}

 private:
  void on_create() override;
  void on_animation_end() override { animation.hold(frame_count() - 1); }
  void draw(Canvas& canvas) const override;

  SpriteId fall_;
  SpriteId gun_;  ///< Flies from his hand, in step with the fall.
};

}  // namespace grimbolt
