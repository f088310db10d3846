#pragma once

#include <limits>
#include <optional>

#include "data/storeys.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// The band of whole heights on which one kind of enemy walks along one floor. Enemies on
/// different rows pass each other, the one lower on the screen in front.
struct Lane {
  static constexpr int last_row = 16;  ///< Rows count from 0, the farthest from the player.
  static constexpr double unbounded = std::numeric_limits<double>::infinity();

  /// How many rows lie in front of that height, if it is exactly on a row.
  std::optional<int> rows_before(double y) const;
  /// The depth of a figure that stands at that height.
  int depth_at(double y) const;
  /// The height itself, or the lane's nearer edge for one that only just misses the lane.
  double snapped(double y) const;

  double top;  ///< The y of row 0.
  struct {
    double from = -unbounded;
    double to = unbounded;
  } catches;  ///< An enemy placed strictly between these heights is moved onto the lane.
};

using Lanes = PerStorey<Lane>;

namespace lanes {

inline constexpr Lanes soldier{.bottom = {.top = 598, .catches = {.from = 578}},
                               .middle = {.top = 397, .catches = {.from = 378, .to = 433}},
                               .top = {.top = 192, .catches = {.to = 230}}};
inline constexpr Lanes zombie{.bottom = {.top = 600, .catches = {.from = 580}},
                              .middle = {.top = 398, .catches = {.from = 380, .to = 435}},
                              .top = {.top = 195, .catches = {.to = 225}}};
inline constexpr Lanes sheep{.bottom = {.top = 618, .catches = {.from = 595}},
                             .middle = {.top = 415, .catches = {.from = 395, .to = 455}},
                             .top = {.top = 212, .catches = {.to = 255}}};
inline constexpr Lanes dog{.bottom = {.top = 622, .catches = {.from = 600}},
                           .middle = {.top = 420, .catches = {.from = 400, .to = 455}},
                           .top = {.top = 217, .catches = {.to = 255}}};
inline constexpr Lanes golem{.bottom = {.top = 591, .catches = {.from = 580}},
                             .middle = {.top = 387, .catches = {.from = 377, .to = 410}},
                             .top = {.top = 183, .catches = {.to = 209}}};
inline constexpr Lanes guard{.bottom = {.top = 598, .catches = {.from = 577}},
                             .middle = {.top = 395, .catches = {.from = 375, .to = 435}},
                             .top = {.top = 192, .catches = {.to = 230}}};
/// Skeletons only ever rise on a row.
inline constexpr Lanes skeleton{
    .bottom = {.top = 597}, .middle = {.top = 395}, .top = {.top = 193}};

}  // namespace lanes

/// Drones fly within a unit of these heights.
inline constexpr PerStorey<double> flying_y{.bottom = 530, .middle = 330, .top = 125};

/// The y at which a layout places an enemy on a row, 0..16, of its lane. Drones, mummies and the
/// boss have no lane, and one height to a storey whatever the row.
double placing_y(Kind kind, Storey storey, int row);

}  // namespace grimbolt
