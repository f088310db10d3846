#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace grimbolt {

/// Somebody who plays the game by looking at it and tapping, like anybody else. He chooses his
/// items on an item-select screen and plays a level; on other screens he waits.
class Player {
 public:
  virtual ~Player() = default;

  /// What he does before the next step.
  virtual Input act(const Scene& scene) = 0;
};

enum class Temper {
  idle,     ///< Takes the first nine offers, and never taps in a level.
  careful,  ///< A good human.
  monkey,   ///< Takes any nine offers, and taps anywhere with several fingers.
};

/// Throws a `std::invalid_argument` for any name but those of `Temper`.
Temper temper_named(std::string_view name);

std::unique_ptr<Player> make_player(Temper temper, std::uint64_t seed);

}  // namespace grimbolt
