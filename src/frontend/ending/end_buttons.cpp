/*
 * Leaves a finished level by a tap or a timer, both of which end in act(). Devam notes the purse
 * when it is created and passes it on with the progress when it leaves; Bitti adds a banner after
 * a delay and removes it on the way out. Both read the level from the scene's Degisken, which must
 * therefore exist.
 */
#include "frontend/ending/end_buttons.h"

#include "data/depths.h"
#include "data/game_state.h"
#include "data/kinds.h"
#include "frontend/progress/save_file.h"
#include "frontend/scene_names.h"
#include "hud/skor.h"
#include "world/degisken.h"

namespace grimbolt {
namespace {

constexpr int patience_steps = 905;
constexpr int interstitial_interval = 10;
constexpr int banner_delay_steps = 45;
constexpr Vec2 banner_place{1.0 / 2, 5.0 / 18};

}  // namespace

void EndButton::on_create() {
  Control::on_create();
  depth = depths::end_button;
  patience_.set(patience_steps);
}

LevelId EndButton::level() const { return scene().first<Degisken>(kinds::degisken)->level; }

Devam::Devam()
    : EndButton(kinds::devam, "spr_devam"_sprite), interstitial_(*this, interstitial_interval) {}

void Devam::on_create() {
  EndButton::on_create();
  interstitial_.start();
  purse_ = Skor::of(scene()).point();
}

void Devam::act() {
  const int next = level().number() + 1;
  // Progress only goes up: with level 7 unlocked, finishing 7 stores 8, but finishing 3 again
  // stores nothing and reports no achievement.
  if (game().globals.level < next) {
    save_file_of(game()).set_level(next);
    game().achievements().level_first_completed(level(), purse_);
  }
  scene().go_to(next == all_levels_completed ? scene_names::all_completed
                                             : scene_names::map_page_of(next));
}

Bitti::Bitti() : EndButton(kinds::bitti, "spr_bitti"_sprite) {}

void Bitti::on_create() {
  EndButton::on_create();
  banner_delay_.set(banner_delay_steps);
}

void Bitti::act() {
  game().services.adverts.remove_banner();
  scene().go_to(scene_names::map_page_of(level().number()));
}

void Bitti::add_banner() const {
  Adverts& adverts = game().services.adverts;
  adverts.add_banner({.unit = game().settings.box_banner_unit,
                      .size = BannerSize::box,
                      .at = adverts.on_display(banner_place)});
}

}  // namespace grimbolt
