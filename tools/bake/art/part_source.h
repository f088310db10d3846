#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/geometry.h"

namespace grimbolt::art {

/// One part of an SVG file, cut loose from it and ready to be rasterised.
struct PartSource {
  std::string name;
  std::string file;
  int line = 0;
  std::string svg;         ///< Plain SVG elements: the part and all that it refers to.
  double scale = 0;        ///< Pixels to a unit.
  bool tile = false;       ///< Its edges are hard, so that copies of it join without a seam.
  std::optional<Box> cut;  ///< A tile's rectangle, where it begins with one.

  [[noreturn]] void fail(const std::string& problem) const;
};

/// The parts of every SVG file in and below the folder.
std::vector<PartSource> read_parts(const std::string& folder);

}  // namespace grimbolt::art
