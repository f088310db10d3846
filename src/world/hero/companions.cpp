/*
 * Draws what accompanies the hero: legs that copy his position at the end of each step and go when
 * he is gone, and the body that falls in his place with its gun.
 */
#include "world/hero/companions.h"

#include <algorithm>
#include <cmath>

namespace grimbolt {

void PlayerBacak::on_create() {
  set_sprite("spr_player_bacak"_sprite);
  if (const PlayerBody* hero = hero_.get()) depth = hero->depth + 1;
  on_end_step();
}

// They follow after he has moved, or they would trail him by a step.
void PlayerBacak::on_end_step() {
  const PlayerBody* hero = hero_.get();
  if (hero == nullptr) return remove();
  position = hero->position;
  visible = hero->needs_legs();
}

void PlayerBacak::draw(Canvas& canvas) const {
  if (const PlayerBody* hero = hero_.get()) canvas.sprite(sprite(), hero->seen());
}

void PlayerDie::on_create() {
  set_sprite(fall_);
  depth = depths::hero;
  facing = Facing::left;
  play("snd_hero_die"_sound);
}

void PlayerDie::draw(Canvas& canvas) const {
  constexpr double spin_frames = 3;
  Pose spun = pose();
  // The storey's direction stands for the way he was walking. If that was right, scale.x runs 1,
  // 0.33, -0.33, -1 over frames 0 to 3, and min() holds it there.
  spun.scale.x = std::lerp(forward(way_along(storey_at(position.y))), spun.scale.x,
                           std::min(animation.frame / spin_frames, 1.0));
  canvas.sprite(gun_, spun);
  canvas.sprite(sprite(), spun);
}

}  // namespace grimbolt
