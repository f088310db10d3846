#include "runtime/scene/animation.h"

#include <cmath>

#include "runtime/core/time.h"

namespace grimbolt {

bool Animation::advance(int frames) {
  frame += speed;
  const int nearest = static_cast<int>(frame + 0.5);
  if (std::abs(frame - nearest) < rounding_tolerance) frame = nearest;
  if (frame >= 0 && frame < frames) return false;
  frame -= frames * std::floor(frame / frames);
  return true;
}

}  // namespace grimbolt
