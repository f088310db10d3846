#pragma once

#include "data/weapons.h"
#include "enemies/choices.h"
#include "enemies/enemy.h"

namespace grimbolt {

/// One pull of an enemy's trigger. Its points are given for a shot to the right.
struct Volley {
  Weapon weapon;
  Facing side;
  Vec2 muzzle;
  Vec2 flash = muzzle;
  Choices elevations;
  Kind bullet = kinds::bullet_e;
};

/// The steps between two shots that a shooter of that weapon keeps for life.
int roll_interval(Weapon weapon, Random& random);

/// Fires a bullet, a shotgun's three pellets or a rocket, with one flash and one sound.
void fire(Enemy& shooter, const Volley& volley);

}  // namespace grimbolt
