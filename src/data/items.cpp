/*
 * Keeps the fixed table of everything the player can buy and answers three questions about it: the
 * whole list, the part a chapter has, and the row of one item. The rows stand in order of the
 * chapter that brings them in, and the chapter query depends on that order. The table is built at
 * compile time and never changes, so the spans and references handed out stay valid for the whole
 * run.
 */
#include "data/items.h"

#include <algorithm>
#include <stdexcept>

namespace grimbolt {
namespace {

/// An item that acts at the tap is "in use" only for as long as its button takes to show it.
constexpr int instant = 30;

// clang-format off
constexpr auto catalogue = std::to_array<ItemInfo>({
    {.item = Item::can25, .button = "item_can25", .icon = "spr_icon_can25"_sprite,
     .chapter = 1, .price = 13, .cool_down_steps = 525, .use_steps = instant},
    {.item = Item::celikyelek, .button = "item_celikyelek", .icon = "spr_icon_celikyelek"_sprite,
     .chapter = 1, .price = 10, .cool_down_steps = 600, .use_steps = instant},
    {.item = Item::lambasondurme, .button = "item_lambasondurme", .icon = "spr_icon_lambasondurme"_sprite,
     .chapter = 1, .price = 8, .cool_down_steps = 525, .use_steps = instant},
    {.item = Item::hasar_artis, .button = "item_hasar_artis", .icon = "spr_icon_hasar_artis"_sprite,
     .chapter = 2, .price = 11, .cool_down_steps = 450, .use_steps = 315},
    {.item = Item::deagle, .button = "item_deagle", .icon = "spr_icon_deagle"_sprite,
     .chapter = 3, .price = 7, .cool_down_steps = 195, .use_steps = 330},
    {.item = Item::keskin_nisan, .button = "item_keskin_nisan", .icon = "spr_icon_keskin_nisan"_sprite,
     .chapter = 4, .price = 12, .cool_down_steps = 375, .use_steps = 355},
    {.item = Item::kask, .button = "item_kask", .icon = "spr_icon_kask"_sprite,
     .chapter = 5, .price = 4, .cool_down_steps = 150, .use_steps = instant},
    {.item = Item::headshot, .button = "item_headshot", .icon = "spr_icon_headshot"_sprite,
     .chapter = 6, .price = 9, .cool_down_steps = 1050, .use_steps = 295},
    {.item = Item::shoutgun, .button = "item_shoutgun", .icon = "spr_icon_shoutgun"_sprite,
     .chapter = 7, .price = 9, .cool_down_steps = 300, .use_steps = 350},
    {.item = Item::can50, .button = "item_can50", .icon = "spr_icon_can50"_sprite,
     .chapter = 8, .price = 20, .cool_down_steps = 600, .use_steps = instant},
    {.item = Item::puan_artir, .button = "item_puan_artir", .icon = "spr_icon_puan_artir"_sprite,
     .chapter = 9, .price = 1, .cool_down_steps = 150, .use_steps = 505},
    {.item = Item::yurume_ates, .button = "item_yurume_ates", .icon = "spr_icon_yurume_ates"_sprite,
     .chapter = 10, .price = 3, .cool_down_steps = 675, .use_steps = 250},
    {.item = Item::uzi, .button = "item_uzi", .icon = "spr_icon_uzi"_sprite,
     .chapter = 11, .price = 11, .cool_down_steps = 300, .use_steps = 350},
    {.item = Item::dusman_atis_hizi, .button = "item_dusman_atis_hizi", .icon = "spr_icon_dusman_atis_hizi"_sprite,
     .chapter = 12, .price = 5, .cool_down_steps = 675, .use_steps = 325},
    {.item = Item::surunme, .button = "item_surunme", .icon = "spr_icon_surunme"_sprite,
     .chapter = 13, .price = 13, .cool_down_steps = 1125, .use_steps = instant},
    {.item = Item::mayin_aktif, .button = "item_mayin_aktif", .icon = "spr_icon_mayin_aktif"_sprite,
     .chapter = 14, .price = 6, .cool_down_steps = 975, .use_steps = instant},
    {.item = Item::fast_shoutgun, .button = "item_fast_shoutgun", .icon = "spr_icon_fast_shoutgun"_sprite,
     .chapter = 15, .price = 13, .cool_down_steps = 450, .use_steps = 350},
    {.item = Item::double_celik, .button = "item_double_celik", .icon = "spr_icon_double_celik"_sprite,
     .chapter = 16, .price = 15, .cool_down_steps = 750, .use_steps = instant},
    {.item = Item::grenade, .button = "item_grenade", .icon = "spr_icon_grenade"_sprite,
     .chapter = 17, .price = 8, .cool_down_steps = 1275, .use_steps = instant},
    {.item = Item::sniper, .button = "item_sniper", .icon = "spr_icon_sniper"_sprite,
     .chapter = 18, .price = 15, .cool_down_steps = 675, .use_steps = 345},
    {.item = Item::hizli_ates, .button = "item_hizli_ates", .icon = "spr_icon_hizli_ates"_sprite,
     .chapter = 19, .price = 8, .cool_down_steps = 825, .use_steps = 345},
    {.item = Item::dual_silah, .button = "item_dual_silah", .icon = "spr_icon_dual_silah"_sprite,
     .chapter = 20, .price = 10, .cool_down_steps = 750, .use_steps = 295},
    {.item = Item::ak47, .button = "item_ak47", .icon = "spr_icon_ak47"_sprite,
     .chapter = 21, .price = 16, .cool_down_steps = 750, .use_steps = 350},
    {.item = Item::bomba, .button = "item_bomba", .icon = "spr_icon_bomba"_sprite,
     .chapter = 22, .price = 25, .cool_down_steps = 1875, .use_steps = 110},
    {.item = Item::swat_kalkan, .button = "item_swat_kalkan", .icon = "spr_icon_swat_kalkan"_sprite,
     .chapter = 23, .price = 14, .cool_down_steps = 825, .use_steps = 185},
    {.item = Item::kor, .button = "item_kor", .icon = "spr_icon_kor"_sprite,
     .chapter = 24, .price = 6, .cool_down_steps = 750, .use_steps = instant},
    {.item = Item::bazooka, .button = "item_bazooka", .icon = "spr_icon_bazooka"_sprite,
     .chapter = 25, .price = 20, .cool_down_steps = 825, .use_steps = 290},
    {.item = Item::dinamit, .button = "item_dinamit", .icon = "spr_icon_dinamit"_sprite,
     .chapter = 26, .price = 15, .cool_down_steps = 1275, .use_steps = instant},
    {.item = Item::kat_yangin, .button = "item_kat_yangin", .icon = "spr_icon_kat_yangin"_sprite,
     .chapter = 27, .price = 17, .cool_down_steps = 1575, .use_steps = instant},
    {.item = Item::minigun, .button = "item_minigun", .icon = "spr_icon_minigun"_sprite,
     .chapter = 28, .price = 21, .cool_down_steps = 900, .use_steps = 345},
    {.item = Item::elec, .button = "item_elec", .icon = "spr_icon_elec"_sprite,
     .chapter = 29, .price = 11, .cool_down_steps = 975, .use_steps = 245},
});
// clang-format on

static_assert(std::ranges::is_sorted(catalogue, {}, &ItemInfo::chapter));

}  // namespace

// The span views the table itself, so nothing is copied. It has 31 rows, one for each item but the
// empty slot: three for chapter 1 and one for each chapter from 2 to 29.
std::span<const ItemInfo> item_catalogue() { return catalogue; }

// The result grows with the chapter, since a chapter keeps all the items of those before it.
// Chapter 1 gets 3 rows and chapter 5 gets 7, the last of them the helmet. A chapter below 1 gets
// an empty span, and one above 29 gets the whole table, so no range check is needed.
std::span<const ItemInfo> items_of_chapter(int chapter) {
  // The binary search finds the first row of a later chapter, which is where the span ends. It
  // gives a right answer only on rows sorted by chapter, so a new row must go in at its chapter's
  // place and not simply at the end. A lower bound would stop too early and leave out the item
  // that the chapter itself brings in.
  return {catalogue.begin(), std::ranges::upper_bound(catalogue, chapter, {}, &ItemInfo::chapter)};
}

// The row is returned by reference into the table, so a caller may keep it. An empty slot has no
// row, so code that goes through the chosen items must skip those slots before it asks.
const ItemInfo& item_info(Item item) {
  // The search is linear because the rows are sorted by chapter and not by item: can50 has the
  // value 2 but stands in the tenth row. The values also have gaps, such as 3 and 18, so they
  // can't serve as an index.
  const auto* row = std::ranges::find(catalogue, item, &ItemInfo::item);
  // Without this check an item that has no row would make the return below read past the end of
  // the table.
  if (row == catalogue.end()) throw std::out_of_range("no such item in the catalogue");
  return *row;
}

}  // namespace grimbolt
