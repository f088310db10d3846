/*
 * Gives the boss, for each weapon, the sprites he wears, the points that his shot and its flash
 * leave from, and the angles he shoots at. He takes his weapon from the level when he arrives and
 * looks up its row whenever he needs one of these, so the table stays constant and holds nothing
 * about a fight.
 */
#pragma once

#include "data/weapons.h"
#include "enemies/aim.h"

namespace grimbolt {

/// How the boss looks and shoots with one weapon.
struct BossArms {
  SpriteId body;
  // Three loops of 36 frames, one for each Mood in its order: the wince, the second, fills frames
  // 36 to 71. They show only while he stands still and his own frame is 0.
  SpriteId moods;  ///< The body as it is drawn in the fight.
  SpriteId legs;
  Vec2 muzzle;
  // Falls back on the muzzle, which must therefore be declared first: the deagle's row names no
  // flash and gets {31, -18}, while the pistol's flash stands 2 further out than its muzzle.
  Vec2 flash = muzzle;
  // He picks from lit while a lamba exists in his zone and from dark otherwise, decided anew at
  // each shot.
  Aim aim;
};

// The rows follow the order of Weapon, by which they are looked up; a row out of place would arm
// him with another weapon's looks and angles.
inline constexpr PerWeapon<BossArms> arsenal{{
    {.body = "spr_boss_pistol"_sprite,
     .moods = "spr_boss_pistol_moods"_sprite,
     .legs = "spr_boss_pistol_bacak"_sprite,
     .muzzle = {31, -20},
     .flash = {33, -20},
     .aim = {.lit = {-17, -6, -4, -3, -2, -1, 0, 1, 2, 3, 4, 6, 7},
             .dark = {-21, -15, -9, -8, -7, -6, 6, 7, 8, 9}}},
    {.body = "spr_boss_deagle"_sprite,
     .moods = "spr_boss_deagle_moods"_sprite,
     .legs = "spr_boss_pistol_bacak"_sprite,
     .muzzle = {31, -18},
     .aim = {.lit = {-15, -6, -4, -3, -2, -1, 0, 1, 2, 3, 4, 6},
             .dark = {-21, -15, -9, -8, -7, -6, 6, 7, 8, 9}}},
    {.body = "spr_boss_shotgun"_sprite,
     .moods = "spr_boss_shotgun_moods"_sprite,
     .legs = "spr_boss_bacak_shotgun"_sprite,
     .muzzle = {40, -11},
     .aim = {.lit = {-8, -7, -6, -5, -4, -3, -2, 2, 3, 4, 5, 6, 7, 12, 13},
             .dark = {-13, -11, -9, -8, -7, -6, 7, 8, 9, 11, 13, 17}}},
    {.body = "spr_boss_fast_shotgun"_sprite,
     .moods = "spr_boss_fast_shotgun_moods"_sprite,
     .legs = "spr_boss_bacak_fastshotgun"_sprite,
     .muzzle = {50, -12},
     .aim = {.lit = {-7, -6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6, 7},
             .dark = {-15, -13, -11, -9, 9, 11, 13, 15}}},
    {.body = "spr_boss_uzi"_sprite,
     .moods = "spr_boss_uzi_moods"_sprite,
     .legs = "spr_boss_bacak_uzi"_sprite,
     .muzzle = {21, -14},
     .flash = {30, -19},
     .aim = {.lit = {-8, -7, -6, -5, -4, -2, 2, 4, 5, 6, 7, 8},
             .dark = {-11, -9, -7, -5, -3, 3, 5, 7, 8, 9, 11}}},
    {.body = "spr_boss_ak47"_sprite,
     .moods = "spr_boss_ak47_moods"_sprite,
     .legs = "spr_boss_bacak_ak47"_sprite,
     .muzzle = {44, -8},
     .aim = {.lit = {-8, -7, -6, -5, -4, -2, 2, 4, 5, 6, 7, 8},
             .dark = {-11, -9, -7, -5, -3, 3, 5, 7, 8, 9, 11}}},
    {.body = "spr_boss_minigun"_sprite,
     .moods = "spr_boss_minigun_moods"_sprite,
     .legs = "spr_boss_bacak_shotgun"_sprite,
     .muzzle = {48, -3},
     .aim = {.lit = {-7, -6, -5, -4, -3, -2, 0, 2, 4, 5, 6, 7, 8, 9},
             .dark = {-16, -14, -12, -10, -8, -6, 2, 3, 5, 7, 8, 9, 11}}},
    {.body = "spr_boss_sniper"_sprite,
     .moods = "spr_boss_sniper_moods"_sprite,
     .legs = "spr_boss_bacak_sniper"_sprite,
     .muzzle = {43, -26},
     .aim = {.lit = {-3, -2, -1, 0, 1, 2, 3, 4},
             .dark = {-19, -13, -11, -9, -5, 1, 3, 5, 6, 7, 9}}},
    {.body = "spr_boss_bazooka"_sprite,
     .moods = "spr_boss_bazooka_moods"_sprite,
     .legs = "spr_boss_bacak_bazooka"_sprite,
     .muzzle = {55, -28},
     .aim = {.lit = {-3, 3, 4, 5, 7}, .dark = {-15, -13, -11, -9, 9, 11, 13}}},
}};

}  // namespace grimbolt
