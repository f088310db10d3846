/*
 * Ties each item to the way it is shown: a type stem, two sprites, two texts and whether a sliding
 * finger works on it. A tile looks its card up once, when it is built, and keeps the reference;
 * the description and the picture beside it look theirs up again by the item picked last. The row
 * is the only link between an item and its names, which need not match: Item::kat_yangin goes with
 * kat_yakma names and Item::shoutgun with shotgun ones. An item needs a row here before a tile can
 * be made for it.
 */
#include "select/item_cards.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace grimbolt {
namespace {

// clang-format off
constexpr auto cards = std::to_array<ItemCard>({
    {.item = Item::can25, .type = "i_select_can25",
     .offered = "spr_item_sel_can25_1"_sprite, .taken = "spr_item_sel_can25_2"_sprite,
     .name = "name_can25"_text, .brief = "brief_can25"_text},
    {.item = Item::celikyelek, .type = "i_select_yelek",
     .offered = "spr_item_sel_yelek_1"_sprite, .taken = "spr_item_sel_yelek_2"_sprite,
     .name = "name_yelek"_text, .brief = "brief_yelek"_text},
    {.item = Item::lambasondurme, .type = "i_select_lamba",
     .offered = "spr_item_sel_lamba_1"_sprite, .taken = "spr_item_sel_lamba_2"_sprite,
     .name = "name_lamba"_text, .brief = "brief_lamba"_text},
    {.item = Item::hasar_artis, .type = "i_select_hasar",
     .offered = "spr_item_sel_hasar_1"_sprite, .taken = "spr_item_sel_hasar_2"_sprite,
     .name = "name_hasar"_text, .brief = "brief_hasar"_text},
    {.item = Item::deagle, .type = "i_select_deagle",
     .offered = "spr_item_sel_deagle_1"_sprite, .taken = "spr_item_sel_deagle_2"_sprite,
     .name = "name_deagle"_text, .brief = "brief_deagle"_text},
    {.item = Item::keskin_nisan, .type = "i_select_nisan",
     .offered = "spr_item_sel_nisan_1"_sprite, .taken = "spr_item_sel_nisan_2"_sprite,
     .name = "name_nisan"_text, .brief = "brief_nisan"_text},
    {.item = Item::kask, .type = "i_select_kask",
     .offered = "spr_item_sel_kask_1"_sprite, .taken = "spr_item_sel_kask_2"_sprite,
     .name = "name_kask"_text, .brief = "brief_kask"_text},
    {.item = Item::headshot, .type = "i_select_headshot",
     .offered = "spr_item_sel_headshot_1"_sprite, .taken = "spr_item_sel_headshot_2"_sprite,
     .name = "name_headshot"_text, .brief = "brief_headshot"_text},
    {.item = Item::shoutgun, .type = "i_select_shotgun",
     .offered = "spr_item_sel_shotgun_1"_sprite, .taken = "spr_item_sel_shotgun_2"_sprite,
     .name = "name_shotgun"_text, .brief = "brief_shotgun"_text},
    {.item = Item::can50, .type = "i_select_can50",
     .offered = "spr_item_sel_can50_1"_sprite, .taken = "spr_item_sel_can50_2"_sprite,
     .name = "name_can50"_text, .brief = "brief_can50"_text},
    {.item = Item::puan_artir, .type = "i_select_puan_artir",
     .offered = "spr_item_sel_puan_artis_1"_sprite, .taken = "spr_item_sel_puan_artis_2"_sprite,
     .name = "name_puan_artis"_text, .brief = "brief_puan_artis"_text},
    {.item = Item::yurume_ates, .type = "i_select_yurume_ates",
     .offered = "spr_item_sel_yurume_1"_sprite, .taken = "spr_item_sel_yurume_2"_sprite,
     .name = "name_yurume"_text, .brief = "brief_yurume"_text},
    {.item = Item::uzi, .type = "i_select_uzi",
     .offered = "spr_item_sel_uzi_1"_sprite, .taken = "spr_item_sel_uzi_2"_sprite,
     .name = "name_uzi"_text, .brief = "brief_uzi"_text},
    {.item = Item::dusman_atis_hizi, .type = "i_select_dusman_atis_hizi",
     .offered = "spr_item_sel_dusman_atis_hizi_1"_sprite, .taken = "spr_item_sel_dusman_atis_hizi_2"_sprite,
     .name = "name_dusman_atis_hizi"_text, .brief = "brief_dusman_atis_hizi"_text},
    {.item = Item::surunme, .type = "i_select_surunme",
     .offered = "spr_item_sel_surunme_1"_sprite, .taken = "spr_item_sel_surunme_2"_sprite,
     .name = "name_surunme"_text, .brief = "brief_surunme"_text},
    {.item = Item::mayin_aktif, .type = "i_select_mayin_aktif",
     .offered = "spr_item_sel_mayin_1"_sprite, .taken = "spr_item_sel_mayin_2"_sprite,
     .name = "name_mayin"_text, .brief = "brief_mayin"_text},
    {.item = Item::fast_shoutgun, .type = "i_select_fast_shotgun",
     .offered = "spr_item_sel_fast_shotgun_1"_sprite, .taken = "spr_item_sel_fast_shotgun_2"_sprite,
     .name = "name_fast_shotgun"_text, .brief = "brief_fast_shotgun"_text},
    {.item = Item::double_celik, .type = "i_select_db_yelek",
     .offered = "spr_item_sel_dual_yelek_1"_sprite, .taken = "spr_item_sel_dual_yelek_2"_sprite,
     .name = "name_dual_yelek"_text, .brief = "brief_dual_yelek"_text},
    {.item = Item::grenade, .type = "i_select_grenade",
     .offered = "spr_item_sel_grenade_1"_sprite, .taken = "spr_item_sel_grenade_2"_sprite,
     .name = "name_grenade"_text, .brief = "brief_grenade"_text},
    {.item = Item::sniper, .type = "i_select_sniper",
     .offered = "spr_item_sel_sniper_1"_sprite, .taken = "spr_item_sel_sniper_2"_sprite,
     .name = "name_sniper"_text, .brief = "brief_sniper"_text},
    {.item = Item::hizli_ates, .type = "i_select_hizli_ates",
     .offered = "spr_item_sel_hizli_ates_1"_sprite, .taken = "spr_item_sel_hizli_ates_2"_sprite,
     .name = "name_hizli_ates"_text, .brief = "brief_hizli_ates"_text},
    {.item = Item::dual_silah, .type = "i_select_dual_silah",
     .offered = "spr_item_sel_dual_silah_1"_sprite, .taken = "spr_item_sel_dual_silah_2"_sprite,
     .name = "name_dual_silah"_text, .brief = "brief_dual_silah"_text},
    {.item = Item::ak47, .type = "i_select_ak47",
     .offered = "spr_item_sel_ak47_1"_sprite, .taken = "spr_item_sel_ak47_2"_sprite,
     .name = "name_ak47"_text, .brief = "brief_ak47"_text},
    {.item = Item::bomba, .type = "i_select_bomba",
     .offered = "spr_item_sel_bomba_1"_sprite, .taken = "spr_item_sel_bomba_2"_sprite,
     .name = "name_bomba"_text, .brief = "brief_bomba"_text},
    {.item = Item::swat_kalkan, .type = "i_select_kalkan_swat",
     .offered = "spr_item_sel_kalkan_swat_1"_sprite, .taken = "spr_item_sel_kalkan_swat_2"_sprite,
     .name = "name_kalkan_swat"_text, .brief = "brief_kalkan_swat"_text},
    {.item = Item::kor, .type = "i_select_kor", .takes_held_press = true,
     .offered = "spr_item_sel_kor_1"_sprite, .taken = "spr_item_sel_kor_2"_sprite,
     .name = "name_kor"_text, .brief = "brief_kor"_text},
    {.item = Item::bazooka, .type = "i_select_bazooka",
     .offered = "spr_item_sel_bazooka_1"_sprite, .taken = "spr_item_sel_bazooka_2"_sprite,
     .name = "name_bazooka"_text, .brief = "brief_bazooka"_text},
    {.item = Item::dinamit, .type = "i_select_dinamit", .takes_held_press = true,
     .offered = "spr_item_sel_dinamit_1"_sprite, .taken = "spr_item_sel_dinamit_2"_sprite,
     .name = "name_dinamit"_text, .brief = "brief_dinamit"_text},
    {.item = Item::kat_yangin, .type = "i_select_kat_yakma", .takes_held_press = true,
     .offered = "spr_item_sel_kat_yakma_1"_sprite, .taken = "spr_item_sel_kat_yakma_2"_sprite,
     .name = "name_kat_yakma"_text, .brief = "brief_kat_yakma"_text},
    {.item = Item::minigun, .type = "i_select_minigun",
     .offered = "spr_item_sel_minigun_1"_sprite, .taken = "spr_item_sel_minigun_2"_sprite,
     .name = "name_minigun"_text, .brief = "brief_minigun"_text},
    {.item = Item::elec, .type = "i_select_elec",
     .offered = "spr_item_sel_elec_1"_sprite, .taken = "spr_item_sel_elec_2"_sprite,
     .name = "name_elec"_text, .brief = "brief_elec"_text},
});
// clang-format on

}  // namespace

// The card decides which touch its tiles answer to. For Item::kor it has takes_held_press set, so
// ItemTile acts in on_held and ignores on_tap; the card of Item::bazooka leaves the field out,
// gets the default false and does the reverse. Only kor, dinamit and kat_yangin set it. The type
// stem is completed by the tiles: i_select_kor becomes i_select_kor_1 for the offer and
// i_select_kor_3 for the chosen icon. Callers that may hold Item::none, such as IsDraw and IsBos,
// test for it before they call.
const ItemCard& item_card(Item item) {
  // The projection makes the search compare only each card's item with the argument. It goes
  // through the rows from the top, so their order is free and need not follow the values of Item,
  // but a second row for the same item would never be reached. The pointer type needs a standard
  // library whose std::array iterators are plain pointers.
  const auto* card = std::ranges::find(cards, item, &ItemCard::item);
  // The end is one past the last card and must not be dereferenced, so a missing row has to stop
  // here. ItemTile calls this while its members are being initialised, so for an item without a
  // card the exception leaves the constructor and no tile comes into being.
  if (card == cards.end()) throw std::out_of_range("no card for that item");
  // This is the row itself and not a copy. The table lasts as long as the program, which is why a
  // tile can keep the reference as a member.
  return *card;
}

}  // namespace grimbolt
