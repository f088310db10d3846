#pragma once

#include "data/level_id.h"
#include "data/weapons.h"

namespace grimbolt {

/// What the boss of a level starts with.
struct LevelBoss {
  Weapon weapon;
  int life;
};

LevelBoss boss_of(LevelId level);

}  // namespace grimbolt
