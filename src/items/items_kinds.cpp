/*
 * Pairs each kind with the class that plays it and the data it is built from; buttons, charges and
 * plain bursts share a class and differ only in that data.
 */
#include "items/items_kinds.h"

#include "items/charge.h"
#include "items/floor_fire.h"
#include "items/geri_sayim.h"
#include "items/item_button.h"
#include "items/mayin.h"
#include "items/riot_shield.h"
#include "runtime/scene/kind_list.h"

namespace grimbolt {

void add_items_kinds(KindList& list) {
  for (const ItemInfo& info : item_catalogue()) list.add<ItemButton>(Kind(info.button), info.item);
  for (const ChargeType& charge : {grenade, dynamite}) list.add<Charge>(charge.kind, charge);
  // The blasts of the two charges are kinds of their own, so each needs an entry beside its
  // charge.
  for (const BurstType& burst : {grenade.blast, dynamite.blast, geri_sayim_patlama, alev}) {
    list.add<Burst>(burst.kind, burst);
  }
  list.add<GeriSayim>(kinds::geri_sayim);
  list.add<Mayin>(kinds::mayin);
  list.add<MayinPatlama>(kinds::mayin_patlama);
  list.add<ItemPlayerSwat1>(kinds::item_player_swat_1);
}

}  // namespace grimbolt
