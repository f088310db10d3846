/*
 * Describes two scenes, each as a name plus a function that fills the scene when it is created.
 * The functions capture the level by value, so an entry does not depend on the caller's variable.
 * The item-select scene is built around one choice entity: the offers, the picture of the picked
 * item, the ready button and the texts are handed it, while the two exits only get the scene they
 * lead to.
 */
#include "select/select_scenes.h"

#include "data/game_state.h"
#include "frontend/common/exit_control.h"
#include "frontend/common/music.h"
#include "frontend/common/timed_adverts.h"
#include "frontend/scene_names.h"
#include "select/id_draw.h"
#include "select/id_ileri.h"
#include "select/is_draw.h"
#include "select/is_ready.h"
#include "select/item_tiles.h"
#include "select/select_layout.h"

namespace grimbolt {
namespace {

constexpr Vec2 new_item_banner_place{111.0 / 640, 4.0 / 15};
constexpr Vec2 forward_place{1196, 636};

constexpr Vec2 select_banner_place{1.0 / 64, 11.0 / 18};
constexpr MusicFade while_choosing{.gain = 0.5, .milliseconds = 1000};

void create_new_item(Scene& scene, LevelId level) {
  scene.spawn<IdDraw>({}, level.chapter);
  scene.spawn<TimedBanner>({}, new_item_banner_place);
  scene.spawn<IdIleri>(forward_place, level);
}

// Each is drawn over those before it.
void create_item_select(Scene& scene, LevelId level) {
  const Context& context = scene.context();
  if (music_is_heard(context.game.globals)) fade_music(context.audio, while_choosing);
  context.game.achievements().item_select_opened(level);

  // Has to come before the offers and the others below that take it as an argument.
  auto& choice = scene.spawn<IsVar>({});
  scene.spawn<TimedBanner>({}, select_banner_place);
  int cell = 0;
  // The cell follows from the order of the list: with eight columns, the ninth item has index 8
  // and opens the second row at x 80, y 304.
  for (const ItemInfo& info : items_of_chapter(level.chapter)) {
    scene.spawn<Offer>(select_layout::offers.cell(cell++), info.item, choice);
  }
  scene.spawn<IsBos>(select_layout::picked_item, choice);
  scene.spawn<IsReady>(select_layout::ready, level, choice);
  scene.spawn<ExitControl>(select_layout::menu, kinds::is_menu, "spr_is_button"_sprite,
                           scene_names::menu);
  scene.spawn<ExitControl>(select_layout::back, kinds::is_map, "spr_is_button"_sprite,
                           scene_names::map_page_of(level.number()));
  scene.spawn<IsDraw>({}, level, choice);
}

}  // namespace

SceneEntry new_item_scene(LevelId level) {
  return {.name = level.new_item_scene_name(),
          .create = [level](Scene& scene) { create_new_item(scene, level); }};
}

SceneEntry item_select_scene(LevelId level) {
  return {.name = level.select_scene_name(),
          .create = [level](Scene& scene) { create_item_select(scene, level); }};
}

}  // namespace grimbolt
