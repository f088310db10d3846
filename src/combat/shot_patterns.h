#pragma once

#include <array>
#include <span>

#include "data/weapons.h"
#include "runtime/core/geometry.h"

namespace grimbolt {

enum class Load { bullet, pellets, sniper_shot, rocket };

/// Where a shot leaves the hero's picture, facing right.
struct Muzzle {
  Vec2 shot;
  Vec2 flash = shot;
};

/// How one of the hero's weapons fires. Angles are degrees above the horizontal.
struct ShotPattern {
  Load load = Load::bullet;
  std::span<const int> spread;  ///< Each projectile takes one of these; empty if it never strays.
  int sharp_aim;                ///< The angle of a shot that does not stray.
  Muzzle one_gun;
  Muzzle two_guns;
};

inline constexpr std::array pistol_spread{6, 4, 3, 2, 1, 0, -1, -3, -4, -5, -7};
inline constexpr std::array deagle_spread{5, 4, 1, 0, -1, -4, -5};
inline constexpr std::array shotgun_spread{5, 4, 1, 0, -1, -4, -5, -6};
inline constexpr std::array ak47_spread{7, 6, 4, 3, 2, 1, 0, -1, -3, -4, -5, -7, -8};

inline constexpr PerWeapon<ShotPattern> shot_patterns{{
    // pistol
    {.spread = pistol_spread,
     .sharp_aim = -4,
     .one_gun = {.shot = {45, -29}},
     .two_guns = {.shot = {45, -29}, .flash = {40, -28}}},
    // deagle
    {.spread = deagle_spread,
     .sharp_aim = -4,
     .one_gun = {.shot = {37, -28}},
     .two_guns = {.shot = {40, -28}}},
    // shotgun
    {.load = Load::pellets,
     .spread = shotgun_spread,
     .sharp_aim = -3,
     .one_gun = {.shot = {42, -10}, .flash = {40, -10}},
     .two_guns = {.shot = {43, -12}}},
    // fast shotgun
    {.load = Load::pellets,
     .spread = shotgun_spread,
     .sharp_aim = -3,
     .one_gun = {.shot = {36, -13}, .flash = {34, -13}},
     .two_guns = {.shot = {40, -16}}},
    // uzi
    {.spread = pistol_spread,
     .sharp_aim = -4,
     .one_gun = {.shot = {43, -30}},
     .two_guns = {.shot = {37, -28}}},
    // ak47
    {.spread = ak47_spread,
     .sharp_aim = -3,
     .one_gun = {.shot = {46, -23}},
     .two_guns = {.shot = {43, -14}}},
    // minigun
    {.spread = ak47_spread,
     .sharp_aim = -3,
     .one_gun = {.shot = {48, -12}},
     .two_guns = {.shot = {48, -12}, .flash = {50, -9}}},
    // sniper
    {.load = Load::sniper_shot,
     .sharp_aim = -4,
     .one_gun = {.shot = {60, -27}},
     .two_guns = {.shot = {68, -27}}},
    // bazooka
    {.load = Load::rocket,
     .sharp_aim = -4,
     .one_gun = {.shot = {36, -28}},
     .two_guns = {.shot = {40, -28}}},
}};

}  // namespace grimbolt
