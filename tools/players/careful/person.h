#pragma once

#include <cstdint>

#include "runtime/core/random.h"
#include "runtime/scene/scene.h"

namespace grimbolt {

/// Something on the screen that he means to tap, and how it is moving as he sees it.
struct Target {
  Vec2 at;
  Vec2 velocity{};
};

/// What keeps the careful player a person: his eyes judge a bar only roughly, and his finger lands
/// near where he meant it to, worse on a thing that moves.
class Person {
 public:
  explicit Person(std::uint64_t seed) : chance_(seed) {}

  /// What he makes of a bar that shows `value` out of `full`.
  int read_bar(int value, int full);

  /// Where his tap lands, `delay` steps after he saw the target.
  Vec2 land(const Target& target, int delay);

 private:
  double scatter(double typical);

  Random chance_;
};

}  // namespace grimbolt
