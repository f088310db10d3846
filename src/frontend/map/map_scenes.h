#pragma once

#include <vector>

#include "runtime/scene/director.h"

namespace grimbolt {

/// The five pages of the level map. They must stand together in the order of scenes.
std::vector<SceneEntry> map_scenes();

}  // namespace grimbolt
