/*
 * Folds each step of a level into running totals, comparing it with the zone, life and idle
 * stretch kept from the step before.
 */
#include "players/run_record.h"

#include <algorithm>

#include "hud/puan.h"
#include "hud/skor.h"

namespace grimbolt {
namespace {

bool any_fight(const Degisken& level) {
  for (int zone = 1; zone <= boss_zone; ++zone) {
    if (level.savas(zone)) return true;
  }
  return false;
}

bool any_pick_up_to_tap(const Scene& scene) {
  return std::ranges::any_of(scene.all<Puan>(Puan::own_kind), &Puan::awaits_tap);
}

}  // namespace

void RunRecord::watch(const Scene& scene, const Degisken& level) {
  ++steps;
  outcome = level.bittikare;
  life_at_end = level.player_life;
  // Each newly begun zone overwrites the two boss values, so they speak of the boss only once
  // last_zone is boss_zone.
  for (int zone = last_zone + 1; zone <= boss_zone; ++zone) {
    if (!level.savas(zone)) continue;
    last_zone = zone;
    life_at_boss = level.player_life;
    purse_at_boss = Skor::of(scene).point();
  }

  const bool fighting = any_fight(level);
  items.watch(scene, level, fighting);
  fight_steps += fighting ? 1 : 0;
  if (fighting || any_pick_up_to_tap(scene)) {
    idle_stretch = 0;
  } else {
    ++idle_steps;
    longest_idle = std::max(longest_idle, ++idle_stretch);
  }

  // The bar shows nothing below empty.
  const int life = std::max(level.player_life, 0);
  // A heal counts as 0 but raises life_before: 80, 50, 70, 40 loses 30 + 30 = 60.
  const int fall = std::max(life_before - life, 0);
  life_lost += fall;
  // last_zone is already up to date here, so a fall in the step that starts the boss's fight
  // counts.
  if (last_zone == boss_zone) life_lost_to_boss += fall;
  life_before = life;
}

}  // namespace grimbolt
