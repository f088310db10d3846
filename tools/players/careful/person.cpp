#include "players/careful/person.h"

#include <algorithm>

namespace grimbolt {
namespace {

/// A bar is read to within a tenth of its length either way, though an empty or a full one is
/// plain to see.
constexpr double misreading = 0.1;

/// How far a fingertip lands from its aim, typically, along each axis.
constexpr double finger_spread = 12;
/// How far out, typically, he is in judging how long a moving thing has until his tap lands.
constexpr double lead_spread = 2.5;

}  // namespace

int Person::read_bar(int value, int full) {
  if (value <= 0 || value >= full) return std::clamp(value, 0, full);
  const double seen = value + full * chance_.real(-misreading, misreading);
  return std::clamp(static_cast<int>(seen), 1, full - 1);
}

/// Three draws make a spread that is thickest round the aim, as a finger's is, and as wide as
/// `typical` on the whole.
double Person::scatter(double typical) {
  double sum = 0;
  for (int draw = 0; draw < 3; ++draw) sum += chance_.real(-typical, typical);
  return sum;
}

Vec2 Person::land(const Target& target, int delay) {
  const double lead = delay + scatter(lead_spread);
  return target.at + target.velocity * lead + Vec2{scatter(finger_spread), scatter(finger_spread)};
}

}  // namespace grimbolt
