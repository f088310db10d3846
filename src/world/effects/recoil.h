#pragma once

#include <optional>

#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// The jolt that a shot gives whoever fired it: his picture rocks back and settles again. Nothing
/// but the drawing reads it.
class Recoil {
 public:
  void kick(long now) { kicked_ = now; }

  /// The pose in which he is seen in that step.
  Pose applied_to(Pose pose, long now) const;

 private:
  std::optional<long> kicked_;
};

}  // namespace grimbolt
