#include "players/careful/rules/shopper.h"

// What lies in his way: he puts out the lamp where many would shoot at him, crawls under rooms he
// cannot afford to fight, arms a mine for the enemies who will walk over it, and clears a trap off
// his floor before he gets to it, or turns it on those who stand on it. Through a room where many
// stand and shoot and none runs at him, he walks on firing rather than stop in their fire.

namespace grimbolt {
namespace {

using enum Item;

/// So many who fire or throw at once are worth the dark.
constexpr int several_shooters = 3;
constexpr int half_life = 50;
/// So many near a trap are worth turning it on them.
constexpr int gathered = 2;

void put_out_the_light(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(dress_within) || !sight.room->lamp || sight.lamps_marked) return;
  const Sight::Room& room = *sight.room;
  if (room.has_boss || (room.shooters >= several_shooters && room.strength >= busy_room))
    shop.want(lambasondurme, rainy_day_purse);
}

void crawl(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.tunnel || sight.tunnel->distance > dress_within) return;
  const bool weak = sight.life <= half_life && sight.under_tunnel >= busy_room;
  if (weak || sight.under_tunnel >= brutal_room) shop.want(surunme);
}

void mind_the_floor(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (sight.room && sight.room->mine && sight.room->distance > 0 && !sight.mines_marked)
    shop.want(mayin_aktif);
  if (sight.traps_marked) return;
  if (sight.trap && sight.trap->distance <= dress_within && !sight.in_use(swat_kalkan))
    shop.want(kor);
  if (sight.at_door(arm_within) && sight.room->trap && sight.room->enemies >= gathered)
    shop.want_extra(elec);
}

}  // namespace

void clear_the_way(Shopper& shop) {
  put_out_the_light(shop);
  crawl(shop);
  mind_the_floor(shop);
  const Sight& sight = shop.sight;
  const bool crossfire = sight.room->rushers == 0 && sight.room->shooters >= several_shooters;
  if (sight.at_door(arm_within) && crossfire && !sight.room->has_boss) shop.want_extra(yurume_ates);
}

}  // namespace grimbolt
