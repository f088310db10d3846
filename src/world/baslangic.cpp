/*
 * Shows a picture a second with its sound, then plays a fourth sound as it removes itself.
 */
#include "world/baslangic.h"

#include <array>

#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr std::array counts{"snd_giris_1"_sound, "snd_giris_2"_sound, "snd_giris_3"_sound};

}  // namespace

void Baslangic::on_create() {
  set_sprite("spr_baslangic"_sprite);
  position = view.centre();
  depth = depths::text;
  animation.speed = 1.0 / steps_per_second;
  // Sounds the first picture at once instead of a step later.
  on_step();
}

void Baslangic::on_step() {
  // Moving ses_ on keeps a picture that stays up for many steps from sounding again.
  if (animation.shown() == ses_) play(counts.at(ses_++));
}

void Baslangic::on_animation_end() {
  play("snd_giris_4"_sound);
  remove();
}

}  // namespace grimbolt
