#pragma once

#include "world/effects/burst.h"

namespace grimbolt {

/// A flame of the floor fire. The enemies in it burn; the hero walks past in front of it, unhurt.
inline constexpr BurstType alev{
    .kind = kinds::alev, .sprite = "spr_alev"_sprite, .speed = 1, .depth = depths::hero + 3};

/// Lays a row of flames along the floor that the hero is on, under, or nearest to in a lift.
void set_floor_on_fire(const LevelEntity& buyer);

}  // namespace grimbolt
