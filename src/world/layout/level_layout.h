#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/items.h"
#include "data/level_id.h"
#include "world/building/tunnel.h"

namespace grimbolt {

class KindList;
class Node;
class Scene;
class SpriteBook;

/// One entity of a scene file.
struct Placement {
  std::string type;  ///< Its kind's name.
  Vec2 at;
  int number = 0;

  Kind kind() const { return Kind(type); }
};

/// A battle zone: a door with its post, a far post, the trigger between them and who waits there.
struct Room {
  Storey storey() const { return storey_of_zone(zone); }
  /// The end of the trigger that the hero meets: far enough in that he stops in the doorway.
  double trigger_start() const {
    constexpr double past_door = 28;
    return door + forward(way_along(storey())) * past_door;
  }

  int zone = 1;
  double door = 0;
  double far = 0;  ///< The far post's x; the boss's room has none and runs to 0.
  std::optional<double> lamp;
  std::vector<Placement> enemies;
};

/// What one level puts into the building. docs/levels.md tells how it is written.
struct LevelLayout {
  /// Throws an `AssetError` at the first line that is malformed or could trap the hero.
  static LevelLayout read(const Node& file, const SpriteBook& sprites);

  std::vector<Room> rooms;  ///< In the order of their zones, the boss's last.
  std::vector<Tunnel> tunnels;
  std::vector<Placement> hazards;
  std::vector<Item> buttons;  ///< From the left, in levels without a choice of items.
};

/// What every level has: the building's fixed frame, the hero and the HUD.
struct BuildingFrame {
  static BuildingFrame read(const Node& file, const KindList& known);

  std::vector<Placement> pieces;
};

/// Spawns a level, its record first.
void build_level(Scene& scene, LevelId level, const BuildingFrame& frame,
                 const LevelLayout& layout);

}  // namespace grimbolt
