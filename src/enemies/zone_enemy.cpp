/*
 * Faces the way it moves at each act, then attacks or patrols as its zone's battle demands.
 */
#include "enemies/zone_enemy.h"

#include "world/hero/player_body.h"

namespace grimbolt {

void ZoneEnemy::act() {
  face_motion();
  if (degisken().savas(zone())) {
    attack();
  } else {
    patrol();
  }
}

bool ZoneEnemy::reaches_hero(double overlap) const {
  // Tests from `overlap` farther away from the hero, so only a deeper overlap still touches.
  return touches(kinds::player_body, {-forward(toward_hero()) * overlap, 0});
}

void ZoneEnemy::take_shown_stabs() {
  on_contact(kinds::player_body, [this](Entity& hero) {
    if (degisken().hero_alive() && static_cast<PlayerBody&>(hero).shows_stab()) {
      vitals().take_stab();
    }
  });
}

void ZoneEnemy::take_lane(const Lanes& lanes) {
  const Lane& lane = lanes[storey()];
  // Read before the next line changes `position.y`.
  depth = lane.depth_at(position.y);
  position.y = lane.snapped(position.y);
}

}  // namespace grimbolt
