#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "runtime/core/random.h"

namespace grimbolt {

/// An entry of a table that is one number, or a short list from which one is picked each time.
class Choices {
 public:
  constexpr Choices() = default;
  constexpr Choices(int only) : Choices({only}) {}
  constexpr Choices(std::initializer_list<int> values) {
    for (const int value : values) values_.at(count_++) = value;
  }

  constexpr bool empty() const { return count_ == 0; }
  int pick(Random& random) const { return random.pick(std::span(values_).first(count_)); }

 private:
  static constexpr std::size_t capacity = 16;

  std::array<int, capacity> values_{};
  std::size_t count_ = 0;
};

/// Evenly spaced values, such as the speeds from which each enemy rolls its own.
struct Spread {
  double roll(Random& random) const {
    const int intervals = static_cast<int>((most - least + step / 2) / step);
    return least + step * random.between(0, intervals);
  }

  double least;
  double most;
  double step = 0.01;
};

}  // namespace grimbolt
