#include "world/hero/leap.h"

#include <cmath>

namespace grimbolt {

Pose Leap::applied_to(Pose pose, long now) const {
  const long steps_made = now - began + 1;
  if (steps_made >= style.steps) return pose;
  const double time = static_cast<double>(steps_made) / style.steps;

  // He gets ahead first and then up or down, so that he passes through the hole in the floor.
  const double ahead = 1 - std::pow(1 - time, 3);
  const double across = time * time * (3 - 2 * time);
  const double arc = 4 * across * (1 - across);

  pose.at += {way.x * (ahead - 1), way.y * (across - 1) - style.height * arc};
  pose.angle -= pose.scale.x * (style.first_tilt * (1 - time) + style.midway_tilt * arc);
  pose.scale = pose.scale * std::lerp(style.first_size, 1.0, across);
  return pose;
}

}  // namespace grimbolt
