/*
 * Maps what the hero wears and carries to the sprite that shows it. A pose is an Outfits of four
 * sprites, from which worn() picks one by the two armour flags in the level's record. The gun
 * poses and the dropped guns are tables with one row per weapon, indexed by the weapon in hand.
 * The lookup also runs backwards: includes() tells from a sprite whether the hero is in a given
 * pose, so a pose must not share its sprites with another that has to be told apart from it.
 */
#pragma once

#include "world/degisken.h"

namespace grimbolt {

/// One pose of the hero in its four armour variants.
struct Outfits {
  // Reads the flags and not the bars, so armour shows until its flag is cleared. With `shield` set
  // and `kask` clear the result is `vest`; with both set it is `both`.
  SpriteId worn(const Degisken& level) const {
    if (level.shield) return level.kask ? both : vest;
    return level.kask ? helmet : plain;
  }

  // True in any armour, so a test for a pose still holds when he loses his helmet or vest halfway
  // through it.
  bool includes(SpriteId sprite) const {
    return sprite == plain || sprite == helmet || sprite == vest || sprite == both;
  }

  SpriteId plain;
  SpriteId helmet;
  SpriteId vest;
  // Helmet and vest together, which the sprite names mark with `ykask`.
  SpriteId both;
};

// PlayerBody::shows_stab() recognises a stab by these four sprites alone, so a new stab picture
// has to be listed here to count as one.
inline constexpr Outfits stab_pose{
    .plain = "spr_player_bicaklama"_sprite,
    .helmet = "spr_player_bicaklama_kask"_sprite,
    .vest = "spr_player_bicaklama_yelek"_sprite,
    .both = "spr_player_bicaklama_ykask"_sprite,
};

// Together with the stab pose, these are the pictures drawn without separate legs; see
// PlayerBody::needs_legs().
inline constexpr Outfits crawl_pose{
    .plain = "spr_player_surunme"_sprite,
    .helmet = "spr_player_surunme_kask"_sprite,
    .vest = "spr_player_surunme_yelek"_sprite,
    .both = "spr_player_surunme_ykask"_sprite,
};

// Handed to the figure that takes the hero's place when he dies, in the armour he still had.
inline constexpr Outfits fall_pose{
    .plain = "spr_player_die"_sprite,
    .helmet = "spr_player_die_kask"_sprite,
    .vest = "spr_player_die_yelek"_sprite,
    .both = "spr_player_die_ykask"_sprite,
};

// One sprite per weapon, without armour variants. The rows carry no weapon names, so they must
// stay in the same order as in the two tables below; one row out of place would drop the wrong
// gun.
inline constexpr PerWeapon<SpriteId> dropped_guns{{
    "spr_dropped_pistol"_sprite,
    "spr_dropped_deagle"_sprite,
    "spr_dropped_shotgun"_sprite,
    "spr_dropped_fast_shotgun"_sprite,
    "spr_dropped_uzi"_sprite,
    "spr_dropped_ak47"_sprite,
    "spr_dropped_minigun"_sprite,
    "spr_dropped_sniper"_sprite,
    "spr_dropped_bazooka"_sprite,
}};

// Shown while `dual_silah` is clear. The helmet sprites end in `_kask1` here, unlike the `_kask`
// of the single poses above, so a name cannot be carried over by pattern.
inline constexpr PerWeapon<Outfits> one_gun_poses{{
    {.plain = "spr_player_pistol"_sprite,
     .helmet = "spr_player_pistol_kask1"_sprite,
     .vest = "spr_player_pistol_yelek"_sprite,
     .both = "spr_player_pistol_ykask"_sprite},
    {.plain = "spr_player_deagle"_sprite,
     .helmet = "spr_player_deagle_kask1"_sprite,
     .vest = "spr_player_deagle_yelek"_sprite,
     .both = "spr_player_deagle_ykask"_sprite},
    {.plain = "spr_player_shotgun"_sprite,
     .helmet = "spr_player_shotgun_kask1"_sprite,
     .vest = "spr_player_shotgun_yelek"_sprite,
     .both = "spr_player_shotgun_ykask"_sprite},
    {.plain = "spr_player_fast_shotgun"_sprite,
     .helmet = "spr_player_fast_shotgun_kask1"_sprite,
     .vest = "spr_player_fast_shotgun_yelek"_sprite,
     .both = "spr_player_fast_shotgun_ykask"_sprite},
    {.plain = "spr_player_uzi"_sprite,
     .helmet = "spr_player_uzi_kask1"_sprite,
     .vest = "spr_player_uzi_yelek"_sprite,
     .both = "spr_player_uzi_ykask"_sprite},
    {.plain = "spr_player_ak47"_sprite,
     .helmet = "spr_player_ak47_kask1"_sprite,
     .vest = "spr_player_ak47_yelek"_sprite,
     .both = "spr_player_ak47_ykask"_sprite},
    {.plain = "spr_player_minigun"_sprite,
     .helmet = "spr_player_minigun_kask1"_sprite,
     .vest = "spr_player_minigun_yelek"_sprite,
     .both = "spr_player_minigun_ykask"_sprite},
    {.plain = "spr_player_sniper"_sprite,
     .helmet = "spr_player_sniper_kask1"_sprite,
     .vest = "spr_player_sniper_yelek"_sprite,
     .both = "spr_player_sniper_ykask"_sprite},
    {.plain = "spr_player_bazooka"_sprite,
     .helmet = "spr_player_bazooka_kask1"_sprite,
     .vest = "spr_player_bazooka_yelek"_sprite,
     .both = "spr_player_bazooka_ykask"_sprite},
}};

// Shown while `dual_silah` is set. It is indexed by the same weapon as the table above, so a new
// weapon needs a row at the same place in both, and in the dropped guns.
inline constexpr PerWeapon<Outfits> two_gun_poses{{
    {.plain = "spr_player_dual_pistol"_sprite,
     .helmet = "spr_player_dual_pistol_kask1"_sprite,
     .vest = "spr_player_dual_pistol_yelek"_sprite,
     .both = "spr_player_dual_pistol_ykask"_sprite},
    {.plain = "spr_player_dual_deagle"_sprite,
     .helmet = "spr_player_dual_deagle_kask1"_sprite,
     .vest = "spr_player_dual_deagle_yelek"_sprite,
     .both = "spr_player_dual_deagle_ykask"_sprite},
    {.plain = "spr_player_dual_shotgun"_sprite,
     .helmet = "spr_player_dual_shotgun_kask1"_sprite,
     .vest = "spr_player_dual_shotgun_yelek"_sprite,
     .both = "spr_player_dual_shotgun_ykask"_sprite},
    {.plain = "spr_player_dual_fast_shotgun"_sprite,
     .helmet = "spr_player_dual_fast_shotgun_kask1"_sprite,
     .vest = "spr_player_dual_fast_shotgun_yelek"_sprite,
     .both = "spr_player_dual_fast_shotgun_ykask"_sprite},
    {.plain = "spr_player_dual_uzi"_sprite,
     .helmet = "spr_player_dual_uzi_kask1"_sprite,
     .vest = "spr_player_dual_uzi_yelek"_sprite,
     .both = "spr_player_dual_uzi_ykask"_sprite},
    {.plain = "spr_player_dual_ak47"_sprite,
     .helmet = "spr_player_dual_ak47_kask1"_sprite,
     .vest = "spr_player_dual_ak47_yelek"_sprite,
     .both = "spr_player_dual_ak47_ykask"_sprite},
    {.plain = "spr_player_dual_minigun"_sprite,
     .helmet = "spr_player_dual_minigun_kask1"_sprite,
     .vest = "spr_player_dual_minigun_yelek"_sprite,
     .both = "spr_player_dual_minigun_ykask"_sprite},
    {.plain = "spr_player_dual_sniper"_sprite,
     .helmet = "spr_player_dual_sniper_kask1"_sprite,
     .vest = "spr_player_dual_sniper_yelek"_sprite,
     .both = "spr_player_dual_sniper_ykask"_sprite},
    {.plain = "spr_player_dual_bazooka"_sprite,
     .helmet = "spr_player_dual_bazooka_kask1"_sprite,
     .vest = "spr_player_dual_bazooka_yelek"_sprite,
     .both = "spr_player_dual_bazooka_ykask"_sprite},
}};

}  // namespace grimbolt
