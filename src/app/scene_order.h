#pragma once

#include <vector>

#include "app/content.h"

namespace grimbolt {

/// Every scene of the game, the first one first. Several buttons go to the next or the previous
/// scene, and rely on this order.
std::vector<SceneEntry> scene_order(const Content& content);

/// The scene of a level. `content` and `layout` must outlive it.
SceneEntry level_scene(const Content& content, LevelId level, const LevelLayout& layout);

}  // namespace grimbolt
