#include "players/careful/rules/shopper.h"

// Boosts last a few seconds, so he buys them at the door of the fight they are for: the point
// boost for any fight, since it costs a point; slow enemy fire where many shoot; fast fire and a
// second gun for a hard room; and for the hardest, the damage boost or the headshot.

namespace grimbolt {
namespace {

using enum Item;

/// So many who fire or throw at once are worth slowing down.
constexpr int several_shooters = 2;

}  // namespace

void boost(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(arm_within)) return;
  const Sight::Room& room = *sight.room;
  shop.want(puan_artir);
  if (room.has_boss) shop.want(keskin_nisan, rainy_day_purse);
  if (room.strength >= brutal_room) {
    // A headshot's flat damage would take the place of the boost's greater one.
    if (!sight.in_use(headshot)) shop.want_for_now(hasar_artis);
    if (!sight.in_use(hasar_artis)) shop.want_for_now(headshot);
  }
  if (room.strength < hard_room) return;
  if (room.shooters >= several_shooters) shop.want_extra(dusman_atis_hizi);
  shop.want_extra(hizli_ates);
  shop.want_extra(dual_silah);
}

}  // namespace grimbolt
