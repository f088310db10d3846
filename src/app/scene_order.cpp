#include "app/scene_order.h"

#include "data/game_state.h"
#include "frontend/progress/potion_keepers.h"
#include "items/item_button.h"

namespace grimbolt {
namespace {

SceneEntry keeping_potions(SceneEntry entry) {
  entry.create = [create = std::move(entry.create)](Scene& scene) {
    create(scene);
    keep_potions(scene);
  };
  return entry;
}

}  // namespace

std::vector<SceneEntry> scene_order(const Content& content) {
  std::vector<SceneEntry> order;
  for (const LevelId level : all_levels) {
    order.push_back(level_scene(content, level, content.layout(level)));
  }
  return order;
}

SceneEntry level_scene(const Content& content, LevelId level, const LevelLayout& layout) {
  return keeping_potions({level.scene_name(), [&content, level, &layout](Scene& scene) {
                            build_level(scene, level, content.frame, layout);
                            if (level.has_item_choice())
                              place_chosen_items(scene, level, scene.context().game.globals.items);
                          }});
}

}  // namespace grimbolt
