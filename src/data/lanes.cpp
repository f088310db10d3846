/*
 * Turns heights into rows, depths and placements for enemies. Rows count away from the player for
 * depth but downwards for placing, so row 16 is the nearest.
 */
#include "data/lanes.h"

#include <algorithm>
#include <cmath>

#include "data/depths.h"
#include "data/kinds.h"

namespace grimbolt {
namespace {

struct KindLanes {
  Kind kind;
  const Lanes& lanes;
};

constexpr std::array<KindLanes, 6> lanes_by_kind{{
    {.kind = kinds::enemy_body, .lanes = lanes::soldier},
    {.kind = kinds::enemy_zombi, .lanes = lanes::zombie},
    {.kind = kinds::enemy_sheep, .lanes = lanes::sheep},
    {.kind = kinds::enemy_kopek, .lanes = lanes::dog},
    {.kind = kinds::enemy_golem, .lanes = lanes::golem},
    {.kind = kinds::enemy_guard, .lanes = lanes::guard},
}};

}  // namespace

std::optional<int> Lane::rows_before(double y) const {
  const double row = y - top;
  // A height between two rows counts as off the lane.
  if (row < 0 || row > last_row || row != std::floor(row)) return std::nullopt;
  return last_row - static_cast<int>(row);
}

int Lane::depth_at(double y) const {
  // Two depths to a row: the second is for a figure's legs.
  const std::optional<int> rows = rows_before(y);
  // On the soldiers' middle lane y 413 gives depth 1 and y 397 gives 33.
  return rows ? 1 + 2 * *rows : depths::enemy;
}

double Lane::snapped(double y) const {
  // There, 430 becomes 413, but 433 stays, as the limits are exclusive. Fractions inside the lane
  // are kept.
  return y > catches.from && y < catches.to ? std::clamp(y, top, top + last_row) : y;
}

double placing_y(Kind kind, Storey storey, int row) {
  const auto* found = std::ranges::find(lanes_by_kind, kind, &KindLanes::kind);
  if (found != lanes_by_kind.end()) return found->lanes[storey].top + row;
  return kind == kinds::enemy_drone ? flying_y[storey] : walking_y[storey];
}

}  // namespace grimbolt
