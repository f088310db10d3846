#pragma once

#include <array>

#include "data/lanes.h"
#include "enemies/enemy.h"

namespace grimbolt {

/// The table of a kind whose zone copies differ, made for each zone when the game is compiled.
template <Hurts (*in_zone)(int)>
const Hurts& hurts_of_zone(int zone) {
  static constexpr auto tables = [] {
    std::array<Hurts, boss_zone - 1> made;
    int number = 1;
    for (Hurts& table : made) table = in_zone(number++);
    return made;
  }();
  return tables.at(zone - 1);
}

/// An enemy of a battle zone, numbered by it. It patrols until the hero fights that zone, and then
/// attacks. The hero always comes in from the same side of a floor, so it never looks for him.
class ZoneEnemy : public Enemy {
 protected:
  ZoneEnemy(Kind kind, int zone, const Hurts& hurts) : Enemy(kind, hurts, zone) {}

  void act() override;
  virtual void patrol() = 0;
  virtual void attack() = 0;

  int zone() const { return number(); }
  Storey storey() const { return storey_of_zone(zone()); }
  Facing toward_hero() const { return opposite(way_along(storey())); }
  /// Sets its course for the hero; its picture follows in the next step.
  void turn_to_hero() { motion.set_direction(direction_of(toward_hero())); }
  /// Whether it overlaps the hero by more than that.
  bool reaches_hero(double overlap) const;
  /// For the kinds that the knife hurts only while the hero is seen to stab.
  void take_shown_stabs();

  /// Takes its depth from the row that it was placed on, and steps onto a lane that it just missed.
  void take_lane(const Lanes& lanes);
};

}  // namespace grimbolt
