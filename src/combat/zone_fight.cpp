/*
 * Runs one step of the hero's fight in a zone, or of his stab. A fight step first settles how he
 * moves, then lets him throw and fire, and last checks whether the fight is over; either ending
 * clears the zone's savas flag and sets him walking.
 */
#include "combat/zone_fight.h"

#include "combat/firing.h"
#include "data/gun.h"
#include "world/building/savas.h"
#include "world/hero/knife_reach.h"
#include "world/hero/player_body.h"

namespace grimbolt {
namespace {

using State = PlayerBody::State;

void fire_when_ready(PlayerBody& hero) {
  const Degisken& level = hero.degisken();
  const double interval = gun[level.silah].interval;
  // With hizli_ates the wait is halved: an interval of 30 would become 15.
  if (hero.ates.pass(level.hizli_ates ? interval / 2 : interval)) fire_weapon(hero);
}

}  // namespace

void gun_player(PlayerBody& hero) {
  Degisken& level = hero.degisken();
  // The zone must have its savas trigger in the scene, as the result is used unchecked.
  const auto& trigger = static_cast<Savas&>(*hero.scene().numbered(kinds::savas, hero.zone));

  if (hero.zone == boss_zone) {
    hero.stand();
  } else if (enemy_in_reach(hero)) {
    hero.begin_stab();
  } else if (level.yurume_ates) {
    hero.walk();  // If the item runs out now, nothing stops him before the zone's end.
  }
  hero.hold_weapon();
  hero.throw_readied_charges();
  fire_when_ready(hero);

  const bool won = !trigger.has_enemies();
  // A stab holds the fight open even if he no longer touches the trigger; running out of enemies
  // ends it regardless.
  const bool walked_out = hero.state != State::stabbing && !hero.overlaps(trigger);
  if (!won && !walked_out) return;
  level.savas(hero.zone) = false;
  hero.state = State::walking;
  // In the boss zone he was made to stand, so he has to be set going again.
  if (hero.zone == boss_zone) hero.walk();
}

void bicaklama(PlayerBody& hero) {
  if (enemy_in_reach(hero)) hero.show_stab();
  hero.throw_readied_charges();
  if (!stab_goes_on(hero)) hero.state = State::walking;
}

}  // namespace grimbolt
