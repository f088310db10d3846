/*
 * Solves a two-bone limb as a triangle whose sides are the bones and the line to the target.
 */
#include "bake/art/limb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grimbolt::art {
namespace {

/// A triangle's angle between two of its sides, in degrees; flat if the three cannot meet.
double angle_between(double side, double other, double opposite) {
  constexpr double half_turn = 180;
  const double cosine = (side * side + other * other - opposite * opposite) / (2 * side * other);
  // Beyond reach the cosine passes 1: bones of 5 and a span of 12 give 1.2, clamped to an angle of
  // 0.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) * half_turn / std::numbers::pi;
}

}  // namespace

LimbPose pose_limb(double upper_length, double lower_length, Vec2 target, bool knee) {
  constexpr double least_span = 0.01;
  // Keeps the division by the span away from zero.
  const double span = std::max(length(target), least_span);
  const double aim = direction_of(target) - direction::down;
  const double side = knee ? 1 : -1;

  const Affine upper =
      Affine::turning(aim + side * angle_between(upper_length, span, lower_length));
  // Starts at the far end of the upper bone and turns the opposite way from the aim.
  const Affine lower =
      Affine::moving(upper({0, upper_length})) *
      Affine::turning(aim - side * angle_between(lower_length, span, upper_length));
  return {upper, lower, Affine::moving(lower({0, lower_length}))};
}

}  // namespace grimbolt::art
