/*
 * Sets up the advert units and the video adverts, logs in to the achievements where they are
 * available, and goes straight on to the menu.
 */
#include "data/game_state.h"
#include "frontend/frontend_scenes.h"
#include "frontend/progress/save_file.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

void start_up(Scene& scene) {
  GameState& game = scene.context().game;
  Adverts& adverts = game.services.adverts;
  adverts.initialise_unit(game.settings.strip_banner_unit);
  adverts.initialise_unit(game.settings.box_banner_unit);
  adverts.initialise_unit(game.settings.spare_unit);
  adverts.initialise_video(game.settings.video_game_id);

  if (game.services.achievements.available()) game.services.achievements.log_in();
  // `SaveFile::load` does not read the nickname, so it is fetched here.
  save_file_of(game).load_nickname();
  scene.go_to(scene_names::menu);
}

}  // namespace

SceneEntry start_up_scene() { return {std::string(scene_names::start_up), start_up}; }

}  // namespace grimbolt
