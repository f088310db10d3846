#include "players/careful/rules/shopper.h"

// Charges hurt everyone near where they burst. A grenade or a stick of dynamite is thrown at the
// next door, or at once in a fight, so he buys it as he nears a full room. The floor fire burns
// along his whole floor, so it pays while a fight holds its enemies there. The clock bomb wants a
// tap on each enemy, so it is for a few tough ones: two of the dead who reach him keep his knife
// busy for a long while, and a blast takes most of the life of each. Its countdowns run as long
// as he takes to walk up to the door, so he hangs them on his way in, and they burst as the fight
// begins.
//
// The boss stands alone and shrugs off most of a blast or a fire, so the charges are spent on the
// full rooms on the way, not kept back for his door; he hangs a clock bomb on the boss too, if it
// is ready when he gets there.

namespace grimbolt {
namespace {

using enum Item;

/// So many in one room are worth a charge.
constexpr int bunch = 3;
constexpr int tough_bunch = 2;
/// He stands this near the door while he fights the room.
constexpr double in_the_fight = 20;
/// He walks a unit a step, and a clock bomb counts down for three seconds.
constexpr double countdown_walk = 90;

}  // namespace

void bring_charges(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(dress_within)) return;
  const Sight::Room& room = *sight.room;
  // Readied before the door, the charge is lobbed over it into the room as he walks up; readied
  // in the fight, it flies as far from where he stands. Either way he keeps a health pack's price.
  if (room.enemies >= bunch && room.strength >= busy_room) shop.want(grenade, rainy_day_purse);
  if (room.strength >= hard_room) shop.want(dinamit, rainy_day_purse);
  const bool tough_ones = room.tough >= tough_bunch || room.has_boss;
  if (tough_ones && sight.at_door(countdown_walk)) shop.want(bomba, rainy_day_purse);
  if (!sight.at_door(in_the_fight)) return;
  if (sight.on_floor >= brutal_room) shop.want(kat_yangin, rainy_day_purse);
}

}  // namespace grimbolt
