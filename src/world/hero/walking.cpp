#include "world/hero/walking.h"

#include "world/building/asansor.h"
#include "world/building/savas.h"
#include "world/building/tunnel.h"
#include "world/hero/knife_reach.h"
#include "world/hero/player_body.h"

namespace grimbolt {
namespace {

/// A charge is thrown when a door and the trigger behind it lie this far ahead.
constexpr double door_ahead = 70;
constexpr double trigger_ahead = 98;

void enter_zone(PlayerBody& hero) {
  for (const Savas& trigger : hero.scene().all<Savas>(kinds::savas)) {
    if (!hero.overlaps(trigger) || !trigger.has_enemies()) continue;
    if (!hero.degisken().yurume_ates) hero.stand();
    hero.state = PlayerBody::State::fighting;
    hero.zone = trigger.number();
    return;
  }
}

void enter_lift(PlayerBody& hero) {
  for (const Asansor* lift : lifts_of(hero.scene())) {
    if (lift->acik == Asansor::State::rising || !lift->holds(hero)) continue;
    hero.stand();
    hero.state = PlayerBody::State::riding_lift;
  }
}

void throw_at_door(PlayerBody& hero) {
  const Degisken& level = hero.degisken();
  if (!level.dinamit_durumu && !level.grenade_durumu) return;
  const double way = forward(hero.facing);
  if (hero.touches(kinds::kapi, {way * door_ahead, 0}) &&
      hero.touches(kinds::savas, {way * trigger_ahead, 0})) {
    hero.throw_readied_charges();
  }
}

}  // namespace

void normal(PlayerBody& hero) {
  const Scene& scene = hero.scene();
  if (scene.exists(kinds::baslangic) || scene.exists(kinds::devam)) return hero.stand();

  hero.walk();
  hero.hold_weapon();
  // Nothing else may claim him in this step: no other state would bring him up from the tunnel.
  if (enter_tunnel(hero)) return;
  enter_zone(hero);
  enter_lift(hero);
  throw_at_door(hero);
  if (enemy_in_reach(hero)) hero.begin_stab();
}

}  // namespace grimbolt
