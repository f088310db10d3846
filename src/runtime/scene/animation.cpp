/*
 * Moves an animation on by one step and wraps it round its sprite's frames, forwards or backwards.
 */
#include "runtime/scene/animation.h"

#include <cmath>

#include "runtime/core/time.h"

namespace grimbolt {

bool Animation::advance(int frames) {
  frame += speed;
  const double nearest = std::round(frame);
  if (std::abs(frame - nearest) < rounding_tolerance) frame = nearest;
  if (frame >= 0 && frame < frames) return false;
  // Rounding down serves negative frames as well: -0.5 of 4 becomes 3.5.
  frame -= frames * std::floor(frame / frames);
  return true;
}

}  // namespace grimbolt
