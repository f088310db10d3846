/*
 * Builds scene names from the level's numbers: {8, 3} gives Level_8_3, IS_8_3 and, whatever the
 * stage, ID_8_1.
 */
#include "data/level_id.h"

#include <fmt/core.h>

namespace grimbolt {

std::string LevelId::scene_name() const { return fmt::format("Level_{}_{}", chapter, stage); }
std::string LevelId::select_scene_name() const { return fmt::format("IS_{}_{}", chapter, stage); }
std::string LevelId::new_item_scene_name() const { return fmt::format("ID_{}_1", chapter); }

}  // namespace grimbolt
