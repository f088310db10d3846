/*
 * Pairs each sort of item with the icon and the glow that show when it is bought. The glow colours
 * group the sorts: green for weapons to use and walking, red for health alone, orange for more
 * firepower, yellow for lamps, clocks and the like, blue for protection. Everything is a
 * compile-time constant, and the glows stand first because the popups are built from them.
 */
#pragma once

#include "runtime/core/name.h"

namespace grimbolt {

/// What shows at the hero when an item is bought. Items of one sort share it.
struct Popup {
  SpriteId icon;  ///< Rises over his head.
  SpriteId glow;  ///< Lies at his feet.
};

namespace popups {

// The glows end in the initial of their colour: yeşil, kırmızı, turuncu, sarı, mavi.
inline constexpr SpriteId green_glow = "spr_ef_taban_y"_sprite;
inline constexpr SpriteId red_glow = "spr_ef_taban_k"_sprite;
inline constexpr SpriteId orange_glow = "spr_ef_taban_t"_sprite;
inline constexpr SpriteId yellow_glow = "spr_ef_taban_s"_sprite;
inline constexpr SpriteId blue_glow = "spr_ef_taban_m"_sprite;

// The namespace matters: `grenade` and `dynamite` are also the names of charge types, which the
// list of item kinds uses unqualified.
inline constexpr Popup gun{.icon = "spr_item_ef_guny"_sprite, .glow = green_glow};
inline constexpr Popup grenade{.icon = "spr_item_ef_bombay"_sprite, .glow = green_glow};
inline constexpr Popup walking{.icon = "spr_item_ef_keepw"_sprite, .glow = green_glow};
inline constexpr Popup dynamite{.icon = "spr_item_ef_dinamity"_sprite, .glow = green_glow};
inline constexpr Popup health{.icon = "spr_item_ef_cany"_sprite, .glow = red_glow};
inline constexpr Popup two_guns{.icon = "spr_item_ef_ciftsilahy"_sprite, .glow = orange_glow};
inline constexpr Popup damage{.icon = "spr_item_ef_hasary"_sprite, .glow = orange_glow};
inline constexpr Popup headshot{.icon = "spr_item_ef_heady"_sprite, .glow = orange_glow};
inline constexpr Popup mine{.icon = "spr_item_ef_mayiny"_sprite, .glow = orange_glow};
// This sprite name lacks the final "y" that most of the icons have, so a name cannot be built from
// a pattern.
inline constexpr Popup fire{.icon = "spr_item_ef_fire"_sprite, .glow = orange_glow};
inline constexpr Popup aim{.icon = "spr_item_ef_nisany"_sprite, .glow = orange_glow};
inline constexpr Popup slow_down{.icon = "spr_item_ef_hizdusury"_sprite, .glow = yellow_glow};
inline constexpr Popup lamp{.icon = "spr_item_ef_lambay"_sprite, .glow = yellow_glow};
inline constexpr Popup points{.icon = "spr_item_ef_puany"_sprite, .glow = yellow_glow};
inline constexpr Popup clock{.icon = "spr_item_ef_saaty"_sprite, .glow = yellow_glow};
inline constexpr Popup tunnel{.icon = "spr_item_ef_tunely"_sprite, .glow = yellow_glow};
// Another icon without the final "y"; its glow is yellow all the same.
inline constexpr Popup trap{.icon = "spr_item_ef_kor"_sprite, .glow = yellow_glow};
inline constexpr Popup helmet{.icon = "spr_item_ef_kasky"_sprite, .glow = blue_glow};
inline constexpr Popup armour{.icon = "spr_item_ef_shieldy"_sprite, .glow = blue_glow};

}  // namespace popups
}  // namespace grimbolt
