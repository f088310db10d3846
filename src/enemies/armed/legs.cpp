/*
 * Draws a body's legs, copying its place and frame at the end step.
 */
#include "enemies/armed/legs.h"

namespace grimbolt {

void Legs::on_create() {
  set_sprite(picture_);
  follow();
}

void Legs::on_end_step() {
  if (body_) {
    follow();
  } else {
    remove();
  }
}

void Legs::draw(Canvas& canvas) const {
  if (body_) canvas.sprite(sprite(), body_->footed_pose());
}

// Call only while the body exists, as body_ is read untested.
void Legs::follow() {
  position = body_->position;
  facing = body_->facing;
  depth = body_->depth + 1;
  animation.hold(body_->animation.frame);
}

}  // namespace grimbolt
