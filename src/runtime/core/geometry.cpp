/*
 * Converts between directions and vectors and measures distances. The axis directions are handled
 * apart from the trigonometry, so that they come out exact both ways.
 */
#include "runtime/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grimbolt {
namespace {

constexpr double full_turn = 360;
constexpr double radians_per_degree = 2 * std::numbers::pi / full_turn;

}  // namespace

double normalised_degrees(double degrees) {
  if (degrees >= 0 && degrees < full_turn) return degrees;
  // -90 gives 270, and 450 gives 90.
  return degrees - full_turn * std::floor(degrees / full_turn);
}

Vec2 unit_vector(double degrees) {
  const double angle = normalised_degrees(degrees);
  // Rules compare positions for equality, which the rounding of a sine would spoil.
  if (angle == direction::right) return {1, 0};
  if (angle == direction::up) return {0, -1};
  if (angle == direction::left) return {-1, 0};
  if (angle == direction::down) return {0, 1};
  // The sine is negated because y grows downward: 30 degrees gives about (0.87, -0.5).
  return {std::cos(angle * radians_per_degree), -std::sin(angle * radians_per_degree)};
}

double direction_of(Vec2 vector) {
  // The zero vector counts as pointing right.
  if (vector.y == 0) return vector.x < 0 ? direction::left : direction::right;
  if (vector.x == 0) return vector.y < 0 ? direction::up : direction::down;
  return normalised_degrees(std::atan2(-vector.y, vector.x) / radians_per_degree);
}

double length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

double distance(const Box& box, Vec2 point) { return distance(box, Box::around(point, {})); }

// On each axis the gap is 0 where the boxes overlap or touch. Gaps of 3 across and 4 down give a
// distance of 5.
double distance(const Box& box, const Box& other) {
  return length({std::max({other.left - box.right, box.left - other.right, 0.0}),
                 std::max({other.top - box.bottom, box.top - other.bottom, 0.0})});
}

}  // namespace grimbolt
