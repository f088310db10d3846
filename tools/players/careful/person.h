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

/// A person's tap lands this many steps after the look that decided it, or up to so many later.
inline constexpr int fastest_reaction_steps = 12;
inline constexpr int slower_by_up_to = 6;

/// What keeps the careful player a person: his eyes judge a bar only roughly, and his finger lands
/// near where he meant it to, worse on a thing that moves, and he is not always as quick.
class Person {
 public:
  explicit Person(std::uint64_t seed) : chance_(seed) {}

  /// How long his next tap takes him after his look.
  int reaction_steps() { return fastest_reaction_steps + chance_.between(0, slower_by_up_to); }

  /// What he makes of a bar that shows `value` out of `full`.
  int read_bar(int value, int full);

  /// Where his tap lands, `delay` steps after he saw the target.
  Vec2 land(const Target& target, int delay);

 private:
  double scatter(double typical);

  Random chance_;
};

}  // namespace grimbolt
