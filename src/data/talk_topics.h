#pragma once

namespace grimbolt {

/// `konus3`: what the hero talks about. A writer names only the topic; which of its lines he says,
/// if any, is drawn for him. The lines are in `assets/texts/talk/`, under these numbers.
enum class Topic {
  health_pack = 1,  ///< The small and the large one.
  deagle = 2,
  uzi = 3,
  trap_removal = 4,
  point_boost = 5,
  helmet = 6,
  steel_vest = 7,
  mine_activation = 8,
  shotgun = 9,
  sniper = 10,
  slow_enemy_fire = 11,
  ak47 = 12,
  bazooka = 13,
  first_lift_dying = 14,  ///< Life below 20.
  first_lift_hurt = 15,   ///< Life from 20 to 39.
  first_lift_well = 16,   ///< Life of 40 or more.
  lamp_off = 17,
  damage_boost = 18,
  sharp_aim = 19,
  headshot = 20,
  walk_and_fire = 21,
  crawl = 22,  ///< The item is bought; `tunnel` is the crawl itself.
  double_vest = 23,
  grenade = 24,
  fast_fire = 25,
  dual_guns = 26,
  clock_bomb = 27,
  riot_shield = 28,
  dynamite = 29,
  fast_shotgun = 30,
  second_lift_dying = 31,
  second_lift_hurt = 32,
  second_lift_well = 33,
  electric_floor = 34,  ///< A trap sparks under him.
  tunnel = 35,
  mine_blast = 36,
  sheep_blast = 37,
  floor_fire = 38,
  minigun = 39,
  trap_activation = 40,  ///< The item that turns the electric traps on the enemies.
};

constexpr int topic_count = 40;

}  // namespace grimbolt
