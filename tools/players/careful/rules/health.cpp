#include <array>

#include "players/careful/rules/shopper.h"

// Life first: he heals when the bar runs low, dresses before each fight, and carries the shield
// into the fights where most comes flying at him.

namespace grimbolt {
namespace {

using enum Item;

struct Cure {
  Item item;
  int up_to_life;
};
constexpr std::array cures{Cure{.item = can50, .up_to_life = 50},
                           Cure{.item = can25, .up_to_life = 72}};

struct Vest {
  Item item;
  int up_to_strength;
};
constexpr std::array vests{Vest{.item = double_celik, .up_to_strength = 10},
                           Vest{.item = celikyelek, .up_to_strength = 25}};

/// So many who fire or throw at once are worth the shield.
constexpr int crossfire = 3;

}  // namespace

void keep_alive(Shopper& shop) {
  const Sight& sight = shop.sight;
  for (const Cure& cure : cures) {
    if (sight.life <= cure.up_to_life) shop.want(cure.item);
  }
  if (!sight.at_door(dress_within)) return;
  for (const Vest& vest : vests) {
    if (sight.vest <= vest.up_to_strength) shop.want(vest.item);
  }
  if (!sight.helmet) shop.want(kask);

  if (!sight.at_door(arm_within)) return;
  const Sight::Room& room = *sight.room;
  if (room.has_boss) shop.want(swat_kalkan);
  if (room.shooters >= crossfire && room.strength >= busy_room) shop.want_extra(swat_kalkan);
}

}  // namespace grimbolt
