/*
 * Sets up a zone's trigger box and tells whether enemies of the zone are left. The size of the
 * ambush is looked up at creation, and contact with the hero is only listened for when it is above
 * zero.
 */
#include "world/building/savas.h"

#include <algorithm>

#include "data/ambushes.h"
#include "data/lanes.h"

namespace grimbolt {
namespace {

constexpr double trigger_height = 60;

struct Stretch {
  int left;
  int right;
};

constexpr PerStorey<Stretch> far_end{
    .bottom = {.left = 20, .right = 70},
    .middle = {.left = 1190, .right = 1260},
    .top = {.left = 20, .right = 160},
};

}  // namespace

Savas::Savas(int zone, double width) : LevelEntity(kinds::savas, zone) {
  set_mask(Box::around({}, {width, trigger_height}));
}

// The boss is looked up by kind alone, the other enemies by kind and zone number.
bool Savas::has_enemies() const {
  if (number() == boss_zone) return scene().exists(kinds::boss);
  return std::ranges::any_of(kinds::zone_enemies,
                             [this](Kind kind) { return scene().exists(kind, number()); });
}

void Savas::on_create() {
  nz_ = skeletons_in_ambush(degisken().level, number());
  if (nz_ > 0) on_contact(kinds::player_body, [this](Entity&) { spring_ambush(); });
}

void Savas::spring_ambush() {
  if (nz_ > 0) play("snd_iskelet_3"_sound);
  const Storey storey = storey_of_zone(number());
  // Counts the member itself down to 0, so later contacts neither spawn nor sound. The sound has
  // to come before this loop, as it tests the same count.
  for (; nz_ > 0; --nz_) {
    const double x = random().between(far_end[storey].left, far_end[storey].right);
    const double y = lanes::skeleton[storey].top + random().between(0, Lane::last_row);
    scene().spawn(kinds::skeleton_aktif, {x, y});
  }
}

}  // namespace grimbolt
