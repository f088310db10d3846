#include "items/geri_sayim.h"

namespace grimbolt {
namespace {

constexpr double countdown_speed = 1.0 / 6;
constexpr Vec2 blast_offset{0, 60};

}  // namespace

void GeriSayim::on_create() {
  set_sprite("spr_geri_sayim"_sprite);
  animation.speed = countdown_speed;
  depth = depths::hud - 1;  // On the top floor it reaches up to the buttons.
}

void GeriSayim::on_animation_end() {
  scene().spawn<Burst>(position + blast_offset, geri_sayim_patlama);
  remove();
}

}  // namespace grimbolt
