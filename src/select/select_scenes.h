#pragma once

#include "data/level_id.h"
#include "runtime/scene/director.h"

namespace grimbolt {

/// For a level that `has_new_item`.
SceneEntry new_item_scene(LevelId level);

/// For a level that `has_item_choice`.
SceneEntry item_select_scene(LevelId level);

}  // namespace grimbolt
