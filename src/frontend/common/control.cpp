/*
 * Shows a tappable sprite and tints it for a few steps after a tap.
 */
#include "frontend/common/control.h"

namespace grimbolt {
namespace {

constexpr int pressed_steps = 4;
constexpr Colour pressed_tint{200, 190, 205};

}  // namespace

void Control::on_create() {
  set_sprite(look_);
  animation.hold(0);
}

void Control::on_tap() {
  if (scene().destination() || !takes_tap()) return;
  if (clicks()) play("snd_click"_sound);
  // This only drives the tint in draw(); it does not hold back another tap.
  risen_.close_for(pressed_steps);
  act();
}

void Control::draw(Canvas& canvas) const {
  Pose look = pose();
  if (!risen_.is_open()) look.tint = pressed_tint;
  canvas.sprite(sprite(), look);
}

}  // namespace grimbolt
