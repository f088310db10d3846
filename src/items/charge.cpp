#include "items/charge.h"

namespace grimbolt {
namespace {

constexpr int fuse_steps = 55;
constexpr double throw_speed = 15;
constexpr double throw_lean = 45;  // Degrees from straight up.
constexpr double drag = 0.069;
constexpr double gravity = 1.5;
constexpr double tumble = 19;  // Degrees a step: one turn in a throw.
constexpr double fuse_flicker = 0.5;

/// It sinks this far into the walkway's strip, so as not to lie at the floor's far edge.
constexpr double sink = 5;

}  // namespace

void Charge::on_create() {
  set_sprite(type_.sprite);
  animation.speed = fuse_flicker;
  depth = depths::shot;
  facing = degisken().playerscale;
  motion.set(throw_speed, direction::up - throw_lean * forward(facing));
  fuse_.set(fuse_steps);
  play("snd_bomb_1"_sound);
}

void Charge::on_step() {
  if (touches(kinds::zemin_yol, {0, -sink})) {
    motion = {};
    angle = 0;
    return;
  }
  motion.set_speed(motion.speed() - drag);
  motion.gravity = gravity;
  angle -= tumble * forward(facing);
}

void Charge::burst() {
  scene().spawn<Burst>(position, type_.blast);
  remove();
}

}  // namespace grimbolt
