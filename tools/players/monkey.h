#pragma once

#include "runtime/core/random.h"
#include "runtime/input/input.h"

namespace grimbolt {

/// Several fingers that press, slide and lift at random, all over the view.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  Input fidget();

 private:
  Random random_;
  Touches touches_;
};

}  // namespace grimbolt
