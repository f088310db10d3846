#pragma once

#include <cstddef>
#include <vector>

#include "runtime/core/colour.h"

namespace grimbolt {

/// Pixels in memory, row by row. Colours are not multiplied by their opacity.
struct Image {
  Image() = default;
  Image(int columns, int rows, Colour fill = colours::transparent)
      : width(columns), height(rows), pixels(std::size_t(columns) * rows, fill) {}

  Colour& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Colour& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;
};

}  // namespace grimbolt
