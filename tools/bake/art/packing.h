#pragma once

#include <map>

#include "bake/art/quad.h"
#include "bake/art/rasteriser.h"

namespace grimbolt::art {

/// Each part by its name, as the quad that draws it round its pivot.
using PartQuads = std::map<std::string, Quad>;

struct Packing {
  std::vector<Image> pages;
  PartQuads parts;
};

/// Lays the parts' pictures on as few pages as will hold them.
Packing pack(const std::vector<PartSource>& parts, const std::vector<Picture>& pictures);

}  // namespace grimbolt::art
