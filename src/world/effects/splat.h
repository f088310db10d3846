#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// How a creature bleeds.
struct Splat {
  SpriteId pictures;
  Box spread;  ///< Where round the creature a splat may land.
};

/// A man's blood.
inline constexpr Splat kan{.pictures = "spr_blood"_sprite,
                           .spread = {.left = -10, .top = -50, .right = 10, .bottom = 35}};
/// A guard's blood.
inline constexpr Splat kan_g{.pictures = "spr_blood_guard"_sprite,
                             .spread = {.left = -10, .top = -55, .right = 10, .bottom = 35}};
/// A dog's blood.
inline constexpr Splat kan_k{.pictures = "spr_blood"_sprite,
                             .spread = {.left = -30, .top = -15, .right = 30, .bottom = 5}};
/// A zombie's blood.
inline constexpr Splat kan_z{.pictures = "spr_blood_zombie"_sprite,
                             .spread = {.left = -10, .top = -50, .right = 10, .bottom = 40}};
/// A sheep's blood: it is as long and low as a dog.
inline constexpr Splat kan_s = kan_k;

}  // namespace grimbolt
