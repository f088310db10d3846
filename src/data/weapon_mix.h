#pragma once

#include "data/level_id.h"
#include "data/weapons.h"

namespace grimbolt {

/// Each soldier rolls for his weapon, from 1 to this.
inline constexpr int weapon_roll_sides = 100;

/// The weapon that the level's mix gives a soldier for that roll.
Weapon soldier_weapon(LevelId level, int roll);

}  // namespace grimbolt
