#include "players/careful/rules/shopper.h"

// Boosts last a few seconds, so he buys them at the door of the fight they are for: the point
// boost for any fight, since it costs a point; slow enemy fire, which is cheap, wherever several
// shoot; sharp aim for a long room, whose far end stray shots miss (his last points at a lit
// range), and for a hard room, with the headshot where the damage boost is not to be had; and for
// the hardest, the damage boost or the headshot. Fast fire and a second gun outlast a fight, so he
// buys them a little before a hard room's door.

namespace grimbolt {
namespace {

using enum Item;

/// So many who fire or throw at once are worth slowing down.
constexpr int several_shooters = 2;
constexpr int many_shooters = 4;
/// Stray shots miss those who stand so far back in a room.
constexpr double long_room = 300;
/// A lit hall so long keeps most of its marksmen out where nearly every stray shot misses them.
constexpr double shooting_range = 700;

}  // namespace

void boost(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(dress_within)) return;
  const Sight::Room& room = *sight.room;
  // Running before a hard room's first shot, as extras.
  if (room.strength >= hard_room) {
    shop.want_extra(hizli_ates);
    shop.want_extra(dual_silah);
  }
  if (!sight.at_door(arm_within)) return;
  shop.want(puan_artir);
  if (room.has_boss) shop.want(keskin_nisan, rainy_day_purse);
  // Each hit under the headshot fells a soldier, a dog or a sheep, and takes more from the rest
  // than most guns' best hit, so a hard room gets one at once; but it cools down long, and the
  // damage boost does more, so not while that is running or on sale.
  if (room.strength >= hard_room && !sight.in_use(hasar_artis) && !sight.on_sale(hasar_artis))
    shop.want_for_now(headshot);
  if (room.strength >= brutal_room) {
    // A headshot's flat damage would take the place of the boost's greater one.
    if (!sight.in_use(headshot)) shop.want_for_now(hasar_artis);
    if (!sight.in_use(hasar_artis)) shop.want_for_now(headshot);
  }
  // Slowing a row of guns spares him more life than the health pack that its price would buy.
  if (room.shooters >= many_shooters) shop.want_for_now(dusman_atis_hizi);
  if (room.shooters >= several_shooters && room.strength >= busy_room)
    shop.want_extra(dusman_atis_hizi);
  if (room.length >= long_room && room.strength >= busy_room) shop.want_extra(keskin_nisan);
  // Under a lamp the marksmen at the far end of a long hall hit him all the while, and his own
  // stray shots miss them, kneeling far back: when nothing better is on sale, a steady aim there
  // shortens the fight by more than a health pack would give back, so it is worth his last points.
  if (room.lamp && room.length >= shooting_range && room.shooters >= several_shooters)
    shop.want_for_now(keskin_nisan);
  if (room.strength < hard_room) return;
  shop.want_extra(keskin_nisan);
}

}  // namespace grimbolt
