#pragma once

#include "runtime/core/affine.h"

namespace grimbolt::art {

/// Where the pieces of a two-bone limb go. Each bone is drawn hanging straight down from its pivot.
struct LimbPose {
  Affine upper;
  Affine lower;
  Affine end;  ///< Moved there, but not turned.
};

/// Poses a limb that starts at the origin and ends as near to `target` as it can. When it hangs
/// down, its joint points backward (an elbow) or, with `knee`, forward.
LimbPose pose_limb(double upper_length, double lower_length, Vec2 target, bool knee);

}  // namespace grimbolt::art
