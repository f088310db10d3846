#pragma once

#include <span>
#include <string_view>

#include "runtime/core/colour.h"
#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// One of the five pages of the level map: a landscape, and the levels that lie along its road.
struct MapPage {
  int last_level() const { return first_level + static_cast<int>(stops.size()) - 1; }
  /// Where the button of one of the page's levels stands.
  Vec2 stop_of(int level) const { return stops[level - first_level]; }

  std::string_view scene_name;
  int first_level;
  SpriteId landscape;
  Colour road;
  std::span<const Vec2> stops;
};

/// In the order of the journey.
std::span<const MapPage> map_pages();

/// The road comes in from the page before, and leaves for the next, under the two arrows.
inline constexpr Vec2 previous_arrow_place{44, 400};
inline constexpr Vec2 next_arrow_place{1236, 400};

}  // namespace grimbolt
