#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/core/affine.h"
#include "runtime/core/colour.h"

namespace grimbolt::art {

/// What each channel of a picture is multiplied by, from 0 to 1.
struct Tint {
  double red = 1;
  double green = 1;
  double blue = 1;
  double opacity = 1;

  Tint operator*(const Tint& other) const;
  Colour colour() const;
};

struct Region {
  std::size_t page = 0;
  Box pixels;
};

/// One part as a frame draws it.
struct Quad {
  Region region;
  Affine place;  ///< Of the unit square, which the region fills.
  Tint tint;
  bool glows = false;
};

using Quads = std::vector<Quad>;

/// What lies within the box. A quad that is turned off the axes is kept whole or not at all.
std::optional<Quad> clipped(const Quad& quad, const Box& box);

}  // namespace grimbolt::art
