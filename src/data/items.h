#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// What the player can buy during a level. The values are the items' select ids.
enum class Item : std::uint8_t {
  none = 0,           ///< An empty slot.
  can25 = 1,          ///< Health +25.
  can50 = 2,          ///< Health +50.
  celikyelek = 4,     ///< Steel vest.
  deagle = 5,         ///< Desert eagle.
  hasar_artis = 6,    ///< Power damage.
  headshot = 7,       ///< Every hit is a headshot.
  kask = 8,           ///< Helmet.
  lambasondurme = 9,  ///< Puts out the next lamp that is tapped.
  keskin_nisan = 10,  ///< Sharp aim.
  shoutgun = 11,      ///< Shotgun.
  elec = 12,          ///< Turns the next trap that is tapped on the enemy.
  dual_silah = 13,    ///< A gun in each hand.
  surunme = 14,       ///< Crawl through the next tunnel.
  bomba = 15,         ///< Clock bombs on the enemies that are tapped.
  puan_artir = 16,    ///< Pick-ups are worth a point more.
  swat_kalkan = 17,   ///< Riot shield.
  grenade = 19,
  dinamit = 20,       ///< Dynamite.
  hizli_ates = 21,    ///< Fast fire.
  mayin_aktif = 22,   ///< Arms the next mine that is tapped.
  double_celik = 23,  ///< Double steel vest.
  uzi = 24,
  ak47 = 26,
  fast_shoutgun = 27,  ///< Fast shotgun.
  minigun = 28,
  bazooka = 29,
  sniper = 30,
  dusman_atis_hizi = 32,  ///< Enemies fire half as often.
  kor = 36,               ///< Removes the next electric trap that is tapped.
  kat_yangin = 37,        ///< Sets the hero's floor on fire.
  yurume_ates = 42,       ///< Walk and fire.
};

/// One row of the catalogue.
struct ItemInfo {
  Item item = Item::none;
  std::string_view button;  ///< The type of its button, as a scene file names it.
  SpriteId icon;            ///< The bare picture, about 64 by 64 round its origin.
  int chapter = 1;          ///< The first chapter that has it.
  int price = 0;            ///< In points.
  int cool_down_steps = 0;  ///< From the level's start, or a use's end, until it is on sale.
  int use_steps = 0;        ///< How long one use lasts.
};

/// All the items, in the order in which the game introduces them.
std::span<const ItemInfo> item_catalogue();

/// The head of the catalogue that a chapter has.
std::span<const ItemInfo> items_of_chapter(int chapter);

/// Throws `std::out_of_range` for `Item::none`.
const ItemInfo& item_info(Item item);

inline constexpr int item_slot_count = 9;

/// The item in each slot, from left to right.
using ChosenItems = std::array<Item, item_slot_count>;

/// The centres of the slots along the top of the view, in a level and on the item-select screen.
inline constexpr std::array<Vec2, item_slot_count> item_slots{{{59, 56},
                                                               {179, 56},
                                                               {302, 56},
                                                               {428, 56},
                                                               {552, 56},
                                                               {677, 56},
                                                               {803, 56},
                                                               {927, 56},
                                                               {1050, 56}}};

/// Where the row of item buttons ends, just above the building. A touch in that row is the
/// buttons' alone: no lamp, trap, mine or pick-up below them takes it.
inline constexpr double item_row_bottom = 112;

}  // namespace grimbolt
