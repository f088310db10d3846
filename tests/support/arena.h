#pragma once

#include <string_view>
#include <vector>

#include "enemies/enemy.h"
#include "support/test_game.h"

namespace grimbolt {

/// A level for watching enemies in. Unless it is given a layout the building is bare, so the hero
/// starts no fight and fires no shot; he stands still wherever he is set down.
class Arena : public TestGame {
 public:
  explicit Arena(std::uint64_t seed = 1, LevelId level = {}, std::string_view layout = "");

  /// Spawns an enemy of that zone, on the middle row of its lane.
  Enemy& place(Kind kind, int zone, double x);
  /// Sets the hero down on the zone's floor and has the zone's enemies attack him.
  void provoke(int zone, double hero_x);
  void hang_lamp(int zone);

  /// Steps on, with the hero healed before each step. Gives the life that he lost.
  int endure(int steps);

  /// An entity as it was at the end of the step in which it appeared.
  struct Arrival {
    long step;
    Vec2 from;
    double direction;
  };
  /// Endures that many steps, and notes every entity of the kind that appears in them.
  std::vector<Arrival> arrivals(Kind kind, int steps);
};

}  // namespace grimbolt
