/*
 * Prepares the main menu's state in an order that matters: the save file is loaded first, because
 * the potion credit and the options are then worked out from the globals.
 */
#include "frontend/menu/menu_glob.h"

#include "data/game_state.h"
#include "frontend/common/music.h"
#include "frontend/menu/options.h"
#include "frontend/progress/potions.h"
#include "frontend/progress/save_file.h"

namespace grimbolt {
namespace {

constexpr int interstitial_interval = 150;
constexpr MusicFade music_up{.gain = 1, .milliseconds = 1000};

}  // namespace

MenuGlob::MenuGlob() : Entity(Kind("menu_glob")), interstitial_(*this, interstitial_interval) {}

void MenuGlob::on_create() {
  // load() also returns the time of the save, from which the time away is counted.
  const DateTime saved = save_file_of(game()).load();
  credit_time_away(game().globals, game().services.calendar.seconds_since(saved));

  apply_music_option(scene().context());
  apply_sound_option(scene().context());
  fade_music(audio(), music_up);

  game().services.adverts.load_interstitial();
  interstitial_.start();
}

}  // namespace grimbolt
