/*
 * Maps each weapon to the pictures of the soldier who carries it, from his arrival to his corpse
 * and hat. He draws his weapon once and finds his row by it from then on, so torso, legs and
 * remains match. The table is constant and shared by the soldiers.
 */
#pragma once

#include <array>

#include "data/weapons.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// The pictures of the soldier who carries one weapon.
struct Uniform {
  // Set on arrival, and replaced for good by the crouching picture once he kneels.
  SpriteId standing;  ///< From the belt up.
  // Shown by a second entity, which the soldier spawns on arrival and removes when he kneels.
  SpriteId legs;
  // It includes the legs, so crouch() removes the legs entity as it sets this; otherwise he would
  // have two pairs.
  SpriteId crouching;  ///< The whole figure.
  // One is picked as he dies on his feet. A row must give three: a shorter list would compile and
  // leave a default id among the picks.
  std::array<SpriteId, 3> falls;
  // Overrides the pick from the falls, which is made first in either stance.
  SpriteId crouching_fall;
  // The pistol's row leaves it out, so it keeps its default; leave_remains() tests it before
  // spawning a hat.
  SpriteId hat;  ///< None if he is bareheaded.
};

// Rows carry no key, so their order must be the one by which a Weapon indexes them, as in the
// table of holds: two swapped rows would compile and dress one soldier as another. The names
// follow no single pattern (the deagle's crouching picture says desert, the fast shotgun's hat
// fshotgun), so each is spelled out.
inline constexpr PerWeapon<Uniform> uniforms{{
    {.standing = "spr_enemy_pistol"_sprite,
     .legs = "spr_enemy_bacak_pistol"_sprite,
     .crouching = "spr_enemy_comelik_pistol"_sprite,
     .falls = {"spr_enemy_die_pistol_1"_sprite, "spr_enemy_die_pistol_2"_sprite,
               "spr_enemy_die_pistol_3"_sprite},
     .crouching_fall = "spr_enemy_die_pistol_kneeling"_sprite},
    {.standing = "spr_enemy_deagle"_sprite,
     .legs = "spr_enemy_bacak_deagle"_sprite,
     .crouching = "spr_enemy_comelik_desert"_sprite,
     .falls = {"spr_enemy_die_deagle_1"_sprite, "spr_enemy_die_deagle_2"_sprite,
               "spr_enemy_die_deagle_3"_sprite},
     .crouching_fall = "spr_enemy_die_deagle_kneeling"_sprite,
     .hat = "spr_sapka_deagle"_sprite},
    {.standing = "spr_enemy_shotgun"_sprite,
     .legs = "spr_enemy_bacak_shotgun"_sprite,
     .crouching = "spr_enemy_comelik_shotgun"_sprite,
     .falls = {"spr_enemy_die_shotgun_1"_sprite, "spr_enemy_die_shotgun_2"_sprite,
               "spr_enemy_die_shotgun_3"_sprite},
     .crouching_fall = "spr_enemy_die_shotgun_kneeling"_sprite,
     .hat = "spr_sapka_shotgun"_sprite},
    {.standing = "spr_enemy_fast_shotgun"_sprite,
     .legs = "spr_enemy_bacak_fastshotgun"_sprite,
     .crouching = "spr_enemy_comelik_fast_shotgun"_sprite,
     .falls = {"spr_enemy_die_fast_shotgun_1"_sprite, "spr_enemy_die_fast_shotgun_2"_sprite,
               "spr_enemy_die_fast_shotgun_3"_sprite},
     .crouching_fall = "spr_enemy_die_fast_shotgun_kneeling"_sprite,
     .hat = "spr_sapka_fshotgun"_sprite},
    {.standing = "spr_enemy_uzi"_sprite,
     .legs = "spr_enemy_bacak_uzi"_sprite,
     .crouching = "spr_enemy_comelik_uzi"_sprite,
     .falls = {"spr_enemy_die_uzi_1"_sprite, "spr_enemy_die_uzi_2"_sprite,
               "spr_enemy_die_uzi_3"_sprite},
     .crouching_fall = "spr_enemy_die_uzi_kneeling"_sprite,
     .hat = "spr_sapka_uzi"_sprite},
    {.standing = "spr_enemy_ak47"_sprite,
     .legs = "spr_enemy_bacak_ak47"_sprite,
     .crouching = "spr_enemy_comelik_ak47"_sprite,
     .falls = {"spr_enemy_die_ak47_1"_sprite, "spr_enemy_die_ak47_2"_sprite,
               "spr_enemy_die_ak47_3"_sprite},
     .crouching_fall = "spr_enemy_die_ak47_kneeling"_sprite,
     .hat = "spr_sapka_ak47"_sprite},
    {.standing = "spr_enemy_minigun"_sprite,
     .legs = "spr_enemy_bacak_minigun"_sprite,
     .crouching = "spr_enemy_comelik_minigun"_sprite,
     .falls = {"spr_enemy_die_minigun_1"_sprite, "spr_enemy_die_minigun_2"_sprite,
               "spr_enemy_die_minigun_3"_sprite},
     .crouching_fall = "spr_enemy_die_minigun_kneeling"_sprite,
     .hat = "spr_sapka_minigun"_sprite},
    {.standing = "spr_enemy_sniper"_sprite,
     .legs = "spr_enemy_bacak_sniper"_sprite,
     .crouching = "spr_enemy_comelik_sniper"_sprite,
     .falls = {"spr_enemy_die_sniper_1"_sprite, "spr_enemy_die_sniper_2"_sprite,
               "spr_enemy_die_sniper_3"_sprite},
     .crouching_fall = "spr_enemy_die_sniper_kneeling"_sprite,
     .hat = "spr_sapka_sniper"_sprite},
    {.standing = "spr_enemy_bazooka"_sprite,
     .legs = "spr_enemy_bacak_bazooka"_sprite,
     .crouching = "spr_enemy_comelik_bazooka"_sprite,
     .falls = {"spr_enemy_die_bazooka_1"_sprite, "spr_enemy_die_bazooka_2"_sprite,
               "spr_enemy_die_bazooka_3"_sprite},
     .crouching_fall = "spr_enemy_die_bazooka_kneeling"_sprite,
     .hat = "spr_sapka_bazooka"_sprite},
}};

}  // namespace grimbolt
