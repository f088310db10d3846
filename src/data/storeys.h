#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "runtime/core/geometry.h"

namespace grimbolt {

/// The building's three floors, in the order in which the hero walks them.
enum class Storey { bottom, middle, top };

inline constexpr std::array all_storeys{Storey::bottom, Storey::middle, Storey::top};

/// A table with one row for each storey.
template <class Row>
struct PerStorey {
  constexpr const Row& operator[](Storey storey) const {
    if (storey == Storey::bottom) return bottom;
    return storey == Storey::middle ? middle : top;
  }

  Row bottom;
  Row middle;
  Row top;
};

/// The hero's y while he stands on a floor.
inline constexpr PerStorey<double> walking_y{.bottom = 608, .middle = 407, .top = 204};

/// The hero's y in the tunnel under a floor. The bottom floor has none.
inline constexpr double middle_tunnel_y = 490;
inline constexpr double top_tunnel_y = 290;

constexpr bool is_walking_y(double y) {
  return y == walking_y.bottom || y == walking_y.middle || y == walking_y.top;
}

/// The way the hero walks along a floor.
constexpr Facing way_along(Storey storey) {
  return storey == Storey::middle ? Facing::right : Facing::left;
}

/// The storey that a height belongs to; a slab counts to the floor that lies on it.
constexpr Storey storey_at(double y) {
  constexpr double below_top_slab = 314;
  constexpr double below_middle_slab = 517;
  if (y < below_top_slab) return Storey::top;
  return y < below_middle_slab ? Storey::middle : Storey::bottom;
}

/// Battle zones are numbered from 1: three on each storey, then the boss's.
inline constexpr int zones_per_storey = 3;
inline constexpr int boss_zone = 10;

constexpr Storey storey_of_zone(int zone) {
  const auto index = static_cast<std::size_t>((zone - 1) / zones_per_storey);
  return all_storeys[std::min(index, all_storeys.size() - 1)];
}

}  // namespace grimbolt
