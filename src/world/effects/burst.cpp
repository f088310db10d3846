/*
 * Plays a blast's sound and picture once, then sets its latch, if any, and removes it.
 */
#include "world/effects/burst.h"

namespace grimbolt {

void Burst::on_create() {
  set_sprite(type_.sprite);
  animation.speed = type_.speed;
  depth = type_.depth;
  if (type_.sound) play(type_.sound);
}

void Burst::on_animation_end() {
  if (type_.latch != nullptr) degisken().*type_.latch = true;
  remove();
}

}  // namespace grimbolt
