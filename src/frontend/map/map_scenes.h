#pragma once

#include <vector>

#include "runtime/scene/director.h"

namespace grimbolt {

/// The five pages of the level map. Their arrows rely on their standing together, in this order.
std::vector<SceneEntry> map_scenes();

}  // namespace grimbolt
