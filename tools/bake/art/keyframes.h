#pragma once

#include "bake/art/value.h"

namespace grimbolt::art {

struct Share {
  const Value* value;
  double weight;
};

/// What a table of keyframes is at a frame: a mixture of its values, whose weights add up to 1. The
/// first is the key that was passed last. With a `period` above 0 the keys come round again.
std::vector<Share> mixture_at(const Value& keyframes, double frame, double period);

}  // namespace grimbolt::art
