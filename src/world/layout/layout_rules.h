#pragma once

#include "world/layout/level_layout.h"

// A level has no way out but its end, and the hero cannot turn round. These rules keep a layout
// from trapping him. Each throws an `AssetError` that points at `source`.

namespace grimbolt {

/// `earlier` are the rooms that he has passed by then.
void check_room(const Room& room, const std::vector<Room>& earlier, const Node& source);

/// `reach` is how far the enemy's mask extends from its x, whichever way it faces.
void check_enemy(const Placement& enemy, double reach, const Room& room, const Node& source);

void check_hazard(const Placement& hazard, const Node& source);

/// `layout` holds all rooms and hazards.
void check_tunnel(const Tunnel& tunnel, const LevelLayout& layout, const Node& source);

}  // namespace grimbolt
