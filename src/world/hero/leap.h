#pragma once

#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// How the hero's picture gets from one place to another.
struct LeapStyle {
  int steps = 0;
  double height = 0;      ///< Of the arc, over the straight way.
  double first_size = 1;  ///< As he sets off.
  // Degrees by which his head is tipped forward.
  double first_tilt = 0;   ///< As he sets off; it wears away.
  double midway_tilt = 0;  ///< Comes and goes with the arc.
};

/// To the rules, the hero is in a lift or a tunnel, or out of it, from one step to the next. A leap
/// lets his picture catch up in an arc. Nothing but the drawing reads it.
struct Leap {
  /// The pose in which he is seen in that step.
  Pose applied_to(Pose pose, long now) const;

  LeapStyle style;
  Vec2 way;
  long began = 0;
};

}  // namespace grimbolt
