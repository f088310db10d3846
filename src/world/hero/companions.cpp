#include "world/hero/companions.h"

namespace grimbolt {

void PlayerBacak::on_create() {
  set_sprite("spr_player_bacak"_sprite);
  depth = hero_->depth + 1;
  on_end_step();
}

// They follow after he has moved, or they would trail him by a step.
void PlayerBacak::on_end_step() {
  const PlayerBody* hero = hero_.get();
  if (hero == nullptr) return remove();
  position = hero->position;
  facing = hero->facing;
  animation.hold(hero->animation.frame);
  opacity = hero->needs_legs() ? hero->opacity : 0;
}

void PlayerDie::on_create() {
  set_sprite("spr_player_die"_sprite);
  depth = depths::hero;
  facing = Facing::left;
  play("snd_hero_die"_sound);
}

}  // namespace grimbolt
