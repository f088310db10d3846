/*
 * Launches the selected level from a map page, or offers a video while the player has no potion.
 * The selection starts at the newest unlocked level, held to the page's last, and launch() reads
 * it at the tap. The picture is set again in every step, so it follows the potions however they
 * are gained or spent.
 */
#include "frontend/map/map_start.h"

#include <algorithm>

#include "data/game_state.h"
#include "frontend/common/level_entry.h"
#include "frontend/progress/potions.h"

namespace grimbolt {
namespace {

constexpr SpriteId start_look = "spr_map_start"_sprite;
constexpr SpriteId offer_look = "spr_map_no_potion"_sprite;

// A new item comes before the item choice: a level with both opens the new item's scene.
std::string entry_scene_of(LevelId level) {
  if (level.has_new_item()) return level.new_item_scene_name();
  return level.has_item_choice() ? level.select_scene_name() : level.scene_name();
}

}  // namespace

MapStart::MapStart(const MapPage& page) : Control(kinds::map_start, start_look), page_(page) {}

void MapStart::on_create() {
  Control::on_create();
  // On a page that ends at level 48, progress of 60 selects 48 and progress of 30 selects 30.
  map = std::clamp(game().globals.level, 1, page_.last_level());
  show_state();
}

void MapStart::show_state() { set_sprite(has_potion(game().globals) ? start_look : offer_look); }

void MapStart::on_notice(const Notice& notice) {
  if (notice.as<VideoWatched>() != nullptr) gain_potion(game().globals);
}

bool MapStart::clicks() const { return has_potion(game().globals); }

void MapStart::act() {
  if (has_potion(game().globals)) {
    launch();
  } else {
    game().services.adverts.show_video();
  }
}

void MapStart::launch() {
  const LevelId level = LevelId::numbered(map);
  game().services.adverts.remove_banner();
  // Where the player still has items to choose, he pays when he has chosen them.
  if (!level.has_item_choice()) pay_for_level(game().globals, audio());
  scene().go_to(entry_scene_of(level));
}

}  // namespace grimbolt
