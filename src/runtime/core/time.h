#pragma once

namespace grimbolt {

/// The game runs at this rate on every display, and counts its time in steps.
inline constexpr int steps_per_second = 30;

/// Sums of fractions miss a whole number by a hair: thirty steps of 1/30 must still make one.
inline constexpr double rounding_tolerance = 1e-6;

/// A time with a fraction of a step, rounded up.
constexpr int whole_steps(double steps) {
  const int whole = static_cast<int>(steps);
  return steps - whole > rounding_tolerance ? whole + 1 : whole;
}

}  // namespace grimbolt
