#include <algorithm>
#include <cmath>
#include <ranges>

#include "players/careful/rules/shopper.h"

// What lies in his way: he puts out the lamp where many would shoot at him, crawls under rooms he
// would rather not fight, arms a mine for the enemies who will walk over it, and clears a trap off
// his floor before he gets to it, or turns it on those who wait on it for him. Through a room
// where many stand and shoot and none runs at him, he walks on firing rather than stop in their
// fire; and into a pack of light biters, whom his quick knife cuts down before they bite for long.
// Under a lamp such a row aims true, and walking on spares him more than a health pack would give
// back for the same points, so there he spends his last points on it.

namespace grimbolt {
namespace {

using enum Item;

/// So many who fire or throw at once are worth the dark.
constexpr int several_shooters = 3;
/// So many running at him are worth a mine.
constexpr int pack = 2;
/// So many light biters are worth meeting with the quick knife of walk-and-fire.
constexpr int biters = 3;
/// A foe this near a trap's middle stands on it.
constexpr double on_trap_within = 60;

/// The tough ones on the trap: the dead and the stone men stop on one that lies at his feet to
/// strike him, and one that creeps takes a long while to cross it. The room's foes come toughest
/// first.
int tough_on_trap(const Sight::Room& room) {
  const auto tough = room.foes | std::views::take(room.tough);
  return static_cast<int>(std::ranges::count_if(tough, [&](const Target& foe) {
    return std::abs(foe.at.x - room.trap->x) <= on_trap_within;
  }));
}

void put_out_the_light(Shopper& shop) {
  const Sight& sight = shop.sight;
  if (!sight.at_door(dress_within) || !sight.room->lamp || sight.lamps_marked) return;
  const Sight::Room& room = *sight.room;
  if (room.has_boss || (room.shooters >= several_shooters && room.strength >= busy_room))
    shop.want(lambasondurme, rainy_day_purse);
}

/// The crawl waits for the next tunnel, so he buys it as soon as he can spare the points, and on
/// the tunnel's floor at any price.
void crawl(Shopper& shop) {
  const Sight& sight = shop.sight;
  // A room that is worth a gun is worth going round, since what it would cost him in life is
  // more than what its points would buy back.
  if (sight.next_tunnel.strength < busy_room || sight.crawl_armed) return;
  shop.want(surunme, sight.next_tunnel.on_his_floor ? 0 : rainy_day_purse);
}

void mind_the_floor(Shopper& shop) {
  const Sight& sight = shop.sight;
  // A mine blows up under him anyway, so he arms one that those who run at him will reach first.
  const Sight::Room* room = sight.room ? &*sight.room : nullptr;
  if (room && room->mine && room->rushers >= pack && room->distance > 0 && !sight.mines_marked)
    shop.want(mayin_aktif);
  if (sight.traps_marked) return;
  if (sight.trap && sight.trap->distance <= dress_within && !sight.in_use(swat_kalkan))
    shop.want(kor);
  // He switches on the trap that those who fight him stand on, as he comes up to their door, so
  // that its sparks burn them before they can fight and go on as long again after. Gunmen packed
  // on it die in a breath, and the tough ones who strike him at his feet would bite off more than a
  // health pack gives back while he shoots them down, so it is worth his last points.
  if (sight.at_door(dress_within) && sight.room->trap &&
      (sight.room->on_trap >= busy_room || tough_on_trap(*sight.room) > 0))
    shop.want_for_now(elec);
}

}  // namespace

void clear_the_way(Shopper& shop) {
  put_out_the_light(shop);
  crawl(shop);
  mind_the_floor(shop);
  const Sight& sight = shop.sight;
  if (!sight.at_door(arm_within)) return;
  const Sight::Room& room = *sight.room;
  const bool crossfire = room.rushers == 0 && room.shooters >= several_shooters;
  const bool pack_of_biters = room.rushers >= biters && room.tough == 0;
  if (room.has_boss) return;
  if (crossfire && room.lamp) {
    shop.want_for_now(yurume_ates);
  } else if (crossfire || pack_of_biters) {
    shop.want_extra(yurume_ates);
  }
}

}  // namespace grimbolt
