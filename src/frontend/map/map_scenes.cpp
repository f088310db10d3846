/*
 * Turns the table of map pages into scene entries, one for each page. An entry's create function
 * spawns the whole page: the landscape first, then the controls and the level buttons, and MapDraw
 * on top. The buttons share one selection through MapStart, which is passed to each of them.
 */
#include "frontend/map/map_scenes.h"

#include "data/game_state.h"
#include "frontend/common/exit_control.h"
#include "frontend/common/music.h"
#include "frontend/common/timed_adverts.h"
#include "frontend/map/level_button.h"
#include "frontend/map/map_draw.h"
#include "frontend/map/map_landscape.h"
#include "frontend/map/map_start.h"
#include "frontend/map/page_arrow.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

constexpr MusicFade back_to_full{.gain = 1, .milliseconds = 500};

// Each is drawn over those before it.
void create_page(Scene& scene, const MapPage& page) {
  const Context& context = scene.context();
  if (music_is_heard(context.game.globals)) fade_music(context.audio, back_to_full);
  context.game.achievements().map_opened(context.game.globals.level);

  scene.spawn<MapLandscape>({}, page);
  scene.spawn<TimedBanner>({}, top_banner_place);
  scene.spawn<ExitControl>(map_menu_place, Kind("map_menu"), "spr_map_menu"_sprite,
                           scene_names::menu);
  scene.spawn<PageArrow>(previous_arrow_place, page, Facing::left);
  scene.spawn<PageArrow>(next_arrow_place, page, Facing::right);
  // START has to exist before the level buttons, because each of them is handed it.
  auto& start = scene.spawn<MapStart>(map_start_place, page);
  for (int level = page.first_level; level <= page.last_level(); ++level) {
    scene.spawn<LevelButton>(page.stop_of(level), level, start);
  }
  scene.spawn<MapDraw>({}, page);
}

}  // namespace

std::vector<SceneEntry> map_scenes() {
  std::vector<SceneEntry> scenes;
  for (const MapPage& page : map_pages()) {
    // The lambda holds a reference to the page, not a copy. That works because map_pages() returns
    // a view of a static table, not of a temporary.
    scenes.push_back({.name = std::string(page.scene_name),
                      .create = [&page](Scene& scene) { create_page(scene, page); }});
  }
  return scenes;
}

}  // namespace grimbolt
