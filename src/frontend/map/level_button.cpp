/*
 * Lets the player choose an unlocked level by writing its number into a MapStart that the button
 * only refers to. A button compares that number with its own at each step, so the one chosen
 * before stops throbbing without being told.
 */
#include "frontend/map/level_button.h"

#include "data/game_state.h"

namespace grimbolt {
namespace {

constexpr double throb_speed = 0.2;
/// The one button that is selected when the finger leaves it, not when it lands.
constexpr int selected_on_release = 9;

}  // namespace

void LevelButton::on_create() {
  set_sprite(unlocked() ? "spr_map_2"_sprite : "spr_map_1"_sprite);
  follow_selection();
}

void LevelButton::on_tap() {
  if (number() != selected_on_release) select();
}

void LevelButton::on_release() {
  if (number() == selected_on_release) select();
}

// With `globals.level` at 5, levels up to 5 are unlocked and those up to 4 completed.
bool LevelButton::unlocked() const { return game().globals.level >= number(); }
bool LevelButton::completed() const { return game().globals.level > number(); }

void LevelButton::select() {
  if (!unlocked() || selected()) return;
  play("snd_click"_sound);
  start_.map = number();
}

void LevelButton::follow_selection() {
  if (selected()) {
    animation.speed = throb_speed;
  } else {
    animation.hold(0);
  }
}

void LevelButton::draw(Canvas& canvas) const {
  if (selected()) canvas.sprite("spr_map_selection"_sprite, pose());
  canvas.sprite(completed() ? "spr_map_completed"_sprite : sprite(), pose());
}

}  // namespace grimbolt
