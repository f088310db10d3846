#pragma once

#include "bake/art/rasteriser.h"

namespace grimbolt::art {

/// The picture of each part. Only those that the cache lacks are rasterised, on all processors, and
/// those that no part needs any more are dropped from it.
std::vector<Picture> pictures_of(const std::vector<PartSource>& parts, const std::string& cache);

}  // namespace grimbolt::art
