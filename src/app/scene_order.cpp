/*
 * Lists the scenes in playing order, from start-up through the menu, tutorial, map pages and
 * levels to the closing screen, and makes the entry of a single level. A level's entry only holds
 * a closure, which builds the level when its scene is created.
 */
#include "app/scene_order.h"

#include "data/game_state.h"
#include "frontend/frontend_scenes.h"
#include "frontend/map/map_scenes.h"
#include "frontend/progress/potion_keepers.h"
#include "items/item_button.h"
#include "select/select_scenes.h"

namespace grimbolt {
namespace {

SceneEntry keeping_potions(SceneEntry entry) {
  // The old creator moves into the new one and runs first, so that keep_potions gets a scene that
  // is already filled.
  entry.create = [create = std::move(entry.create)](Scene& scene) {
    create(scene);
    keep_potions(scene);
  };
  return entry;
}

}  // namespace

std::vector<SceneEntry> scene_order(const Content& content) {
  std::vector<SceneEntry> order{start_up_scene()};
  const auto add_screen = [&](const SceneEntry& entry) { order.push_back(keeping_potions(entry)); };

  add_screen(menu_scene());
  add_screen(tutorial_scene());
  for (const SceneEntry& page : map_scenes()) add_screen(page);
  for (const LevelId level : all_levels) {
    if (level.has_new_item()) add_screen(new_item_scene(level));
    if (level.has_item_choice()) add_screen(item_select_scene(level));
    // Not through add_screen: level_scene wraps its own entry, and a second wrapping would call
    // keep_potions twice.
    order.push_back(level_scene(content, level, content.layout(level)));
  }
  add_screen(all_completed_scene());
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
