#pragma once

#include "bake/art/part_source.h"
#include "runtime/graphics/image.h"

namespace grimbolt::art {

/// The longest side of an atlas page, and so of a part, in pixels.
inline constexpr int page_side = 4096;

struct Picture {
  Image image;
  Box box;  ///< Where it lies round the part's pivot, in units.
};

/// Draws a part and trims it. All but tiles keep a clear edge of one pixel, to be smooth when
/// turned.
Picture rasterise(const PartSource& part);

}  // namespace grimbolt::art
