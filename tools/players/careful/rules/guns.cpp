#include <array>
#include <span>

#include "players/careful/rules/shopper.h"

// A gun for the room at its door. A hard room gets the strongest gun on sale; a lesser one the
// cheapest that will do, since points come by the hit and a quick fight earns fewer. Two guns
// have a room of their own: a rocket's blast tears at what bullets hardly scratch, and a sniper's
// shot goes through a whole row, which in a room full of the lightly built beats any spray. Such
// a row falls to a few shots, before it can hurt him by a health pack's worth, so the sniper is
// worth his last points and he keeps nothing back for it.

namespace grimbolt {
namespace {

using enum Item;

constexpr std::array by_force{minigun, fast_shoutgun, ak47, uzi, shoutgun, deagle};
constexpr std::array by_price{deagle, shoutgun, uzi, fast_shoutgun};

/// So many tough enemies in a hard room call for rockets.
constexpr int thick_skinned = 2;
/// So many in a room stand in a row for the sniper.
constexpr int crowd = 4;

}  // namespace

void arm(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(arm_within) || sight.has_bought_weapon) return;
  const Sight::Room& room = *sight.room;
  if (room.strength >= hard_room) {
    if (room.tough >= thick_skinned) shop.want_for_now(bazooka);
    if (room.enemies >= crowd && room.tough * 2 < room.enemies) shop.want_for_now(sniper);
    for (const Item gun : by_force) shop.want_for_now(gun);
  } else if (room.strength >= busy_room) {
    if (room.enemies >= crowd) shop.want_for_now(sniper);
    for (const Item gun : by_price) shop.want_for_now(gun, rainy_day_purse);
  }
}

}  // namespace grimbolt
