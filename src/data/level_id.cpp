#include "data/level_id.h"

#include <fmt/core.h>

namespace grimbolt {

std::optional<LevelId> LevelId::of_scene(std::string_view scene_name) {
  for (const LevelId level : all_levels) {
    if (level.scene_name() == scene_name) return level;
  }
  return std::nullopt;
}

std::string LevelId::scene_name() const { return fmt::format("Level_{}_{}", chapter, stage); }
std::string LevelId::select_scene_name() const { return fmt::format("IS_{}_{}", chapter, stage); }
std::string LevelId::new_item_scene_name() const { return fmt::format("ID_{}_1", chapter); }

}  // namespace grimbolt
