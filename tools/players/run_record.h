#pragma once

#include "players/item_uses.h"
#include "runtime/scene/scene.h"
#include "world/degisken.h"

namespace grimbolt {

/// What one run of a level showed, watched step by step from outside the game.
struct RunRecord {
  Outcome outcome = Outcome::none;
  int steps = 0;
  int last_zone = 0;  ///< The last zone whose fight has begun; 0 before the first.
  int life_at_boss = 0;
  int purse_at_boss = 0;
  int life_at_end = 0;

  int fight_steps = 0;   ///< Steps in which some zone, the boss's among them, is fought.
  int idle_steps = 0;    ///< Steps with no fight and no pick-up waiting for a tap.
  int idle_stretch = 0;  ///< The idle steps just past.
  int longest_idle = 0;

  /// Every fall of the life bar, heals or not between them. What the vest or the helmet takes is
  /// armour, not life: the player sees the life bar stand still.
  int life_lost = 0;
  int life_lost_to_boss = 0;  ///< From the start of the boss's fight on.
  int life_before = full_life;

  ItemWatch items;

  /// Takes in one step of the level whose record that is.
  void watch(const Scene& scene, const Degisken& level);
};

}  // namespace grimbolt
