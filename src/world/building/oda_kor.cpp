/*
 * Decides in each step whether the trap sparks, from the hero's contact and height and from the
 * electric item's state, and publishes the answer in elek. A tap spends a flag of the level to
 * destroy the trap or to arm it.
 */
#include "world/building/oda_kor.h"

namespace grimbolt {
namespace {

constexpr double sparking_speed = 0.35;
constexpr int sound_interval = 110;
/// A trap goes once the hero has risen this far above it.
constexpr double left_behind = 100;

}  // namespace

OdaKor::OdaKor() : TapTarget(kinds::oda_kor, {.picture = "spr_secme_lamba"_sprite}) {}

void OdaKor::on_create() {
  set_sprite("spr_oda_kor"_sprite);
  animation.hold(0);
  depth = depths::floor_hazard;
}

void OdaKor::on_tap() {
  Degisken& level = degisken();
  // The flag is cleared as it is read, so one pick removes one trap.
  if (std::exchange(level.kor, false)) vanish();
  if (level.elec_active && std::exchange(level.elec_click, false)) aktif_ = true;
}

void OdaKor::on_step() {
  const Degisken& level = degisken();
  const Entity* hero = touching(kinds::player_body);
  if (!level.elec_active) aktif_ = false;

  // A hidden hero, or one at a height between the floors, sets nothing off.
  if (hero != nullptr && hero->opacity == 1 && is_walking_y(level.playery)) {
    if (std::exchange(konus_, false)) say(Topic::electric_floor);
    spark();
  } else if (aktif_) {
    spark();
  } else if (hero == nullptr || !level.elec_active) {
    animation.hold(0);
    elek = false;
  }

  // y shrinks upwards: a trap at 600 goes once the hero's height is less than 500.
  if (position.y - level.playery > left_behind) vanish();
}

void OdaKor::spark() {
  animation.speed = sparking_speed;
  elek = true;
  if (ses_.pass(sound_interval)) play("snd_electric"_sound);
}

void OdaKor::vanish() {
  emit_on_high(pt_kor, 1, position);
  remove();
}

}  // namespace grimbolt
