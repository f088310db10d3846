/*
 * Finds the item that a chapter introduces, with the sprites and texts that IdDraw shows for it.
 * The chapter is not written in the rows: a row's position stands for it, so inserting, removing
 * or swapping rows gives other chapters a different item. The static_assert checks at compile time
 * that there are as many rows as chapters from the first one on, but it cannot notice a wrong
 * order. Most titles are the same texts that the item cards use as names; the grenade has one of
 * its own.
 */
#include "select/new_items.h"

#include <array>

#include "data/level_id.h"

namespace grimbolt {
namespace {

// The chapter of the table's first row; chapter 1 has no row. With 28 rows, the assertion below
// holds only while chapter_count is 29. A new chapter therefore needs a higher count and a new
// last row together, or the build stops.
constexpr int first_chapter = 2;

// One row a chapter.
// clang-format off
constexpr auto new_items = std::to_array<NewItem>({
    {.icon = "spr_id_hasar"_sprite, .pictures = "spr_id_4"_sprite,
     .title = "name_hasar"_text, .lines = "about_hasar"_text},
    {.icon = "spr_id_deagle"_sprite, .pictures = "spr_id_5"_sprite,
     .title = "name_deagle"_text, .lines = "about_deagle"_text},
    {.icon = "spr_id_nisan"_sprite, .pictures = "spr_id_6"_sprite,
     .title = "name_nisan"_text, .lines = "about_nisan"_text},
    {.icon = "spr_id_kask"_sprite, .pictures = "spr_id_7"_sprite,
     .title = "name_kask"_text, .lines = "about_kask"_text},
    {.icon = "spr_id_headshot"_sprite, .pictures = "spr_id_8"_sprite,
     .title = "name_headshot"_text, .lines = "about_headshot"_text},
    {.icon = "spr_id_shotgun"_sprite, .pictures = "spr_id_9"_sprite,
     .title = "name_shotgun"_text, .lines = "about_shotgun"_text},
    {.icon = "spr_id_can50"_sprite, .pictures = "spr_id_10"_sprite,
     .title = "name_can50"_text, .lines = "about_can50"_text},
    {.icon = "spr_id_puan"_sprite, .pictures = "spr_id_11"_sprite,
     .title = "name_puan_artis"_text, .lines = "about_puan_artis"_text},
    {.icon = "spr_id_yurume"_sprite, .pictures = "spr_id_12"_sprite,
     .title = "name_yurume"_text, .lines = "about_yurume"_text},
    {.icon = "spr_id_uzi"_sprite, .pictures = "spr_id_13"_sprite,
     .title = "name_uzi"_text, .lines = "about_uzi"_text},
    {.icon = "spr_id_atishizi"_sprite, .pictures = "spr_id_14"_sprite,
     .title = "name_dusman_atis_hizi"_text, .lines = "about_dusman_atis_hizi"_text},
    {.icon = "spr_id_tunnel"_sprite, .pictures = "spr_id_15"_sprite,
     .title = "name_surunme"_text, .lines = "about_surunme"_text},
    {.icon = "spr_id_mayin"_sprite, .pictures = "spr_id_16"_sprite,
     .title = "name_mayin"_text, .lines = "about_mayin"_text},
    {.icon = "spr_id_fastshotgun"_sprite, .pictures = "spr_id_17"_sprite,
     .title = "name_fast_shotgun"_text, .lines = "about_fast_shotgun"_text},
    {.icon = "spr_id_doublecelik"_sprite, .pictures = "spr_id_18"_sprite,
     .title = "name_dual_yelek"_text, .lines = "about_dual_yelek"_text},
    {.icon = "spr_id_grenade"_sprite, .pictures = "spr_id_19"_sprite,
     .title = "new_item_title_grenade"_text, .lines = "about_grenade"_text},
    {.icon = "spr_id_sniper"_sprite, .pictures = "spr_id_20"_sprite,
     .title = "name_sniper"_text, .lines = "about_sniper"_text},
    {.icon = "spr_id_hizli_ates"_sprite, .pictures = "spr_id_21"_sprite,
     .title = "name_hizli_ates"_text, .lines = "about_hizli_ates"_text},
    {.icon = "spr_id_dual_silah"_sprite, .pictures = "spr_id_22"_sprite,
     .title = "name_dual_silah"_text, .lines = "about_dual_silah"_text},
    {.icon = "spr_id_ak47"_sprite, .pictures = "spr_id_23"_sprite,
     .title = "name_ak47"_text, .lines = "about_ak47"_text},
    {.icon = "spr_id_bomba"_sprite, .pictures = "spr_id_24"_sprite,
     .title = "name_bomba"_text, .lines = "about_bomba"_text},
    {.icon = "spr_id_swat"_sprite, .pictures = "spr_id_25"_sprite,
     .title = "name_kalkan_swat"_text, .lines = "about_kalkan_swat"_text},
    {.icon = "spr_id_kor"_sprite, .pictures = "spr_id_26"_sprite,
     .title = "name_kor"_text, .lines = "about_kor"_text},
    {.icon = "spr_id_bazooka"_sprite, .pictures = "spr_id_27"_sprite,
     .title = "name_bazooka"_text, .lines = "about_bazooka"_text},
    {.icon = "spr_id_dinamit"_sprite, .pictures = "spr_id_28"_sprite,
     .title = "name_dinamit"_text, .lines = "about_dinamit"_text},
    {.icon = "spr_id_fire"_sprite, .pictures = "spr_id_29"_sprite,
     .title = "name_kat_yakma"_text, .lines = "about_kat_yakma"_text},
    {.icon = "spr_id_minigun"_sprite, .pictures = "spr_id_30"_sprite,
     .title = "name_minigun"_text, .lines = "about_minigun"_text},
    {.icon = "spr_id_elec"_sprite, .pictures = "spr_id_31"_sprite,
     .title = "name_elec"_text, .lines = "about_elec"_text},
});
// clang-format on

static_assert(new_items.size() == chapter_count - first_chapter + 1);

}  // namespace

// Chapter 2 gives index 0, the hasar row; chapter 17 gives 15, the grenade; chapter 29 gives 27,
// the elec row. at() checks the range at both ends: chapter 30 asks for index 28, one past the
// last, and chapter 1 gives -1, which turns into a huge unsigned index, so both throw
// std::out_of_range. IdDraw calls this from its constructor, so such a chapter fails there and not
// while drawing. The reference stays valid for the whole run, since the table is a constant.
const NewItem& new_item_of(int chapter) { return new_items.at(chapter - first_chapter); }

}  // namespace grimbolt
