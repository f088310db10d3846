/*
 * Sets up how the hero's shots look and what stops them. PlayerShot sets the picture and depth,
 * and the bullet and the rocket call it first and then add their own contact handlers, which
 * remove them on a hit.
 */
#include "combat/player_shots.h"

#include "world/effects/burst.h"
#include "world/effects/ricochet.h"

namespace grimbolt {
namespace {

constexpr BurstType p_bazooka_patlama{
    .kind = kinds::p_bazooka_patlama,
    .sprite = "spr_bazooka_patlama"_sprite,
    .sound = "snd_bazooka_explode"_sound,
};

/// The blast's origin lies at its foot.
constexpr Vec2 blast_offset{0, 54};

}  // namespace

void PlayerShot::on_create() {
  set_sprite(picture_);
  depth = depths::shot;
}

void BulletB::on_create() {
  PlayerShot::on_create();
  on_contact(kinds::kapi, [this](Entity&) {
    play("snd_sekme_kapi"_sound);
    remove();
  });
  on_contact(kinds::kapi_kolon, [this](Entity&) {
    emit(sparks_toward(opposite(degisken().playerscale)), impact_sparks, position);
    remove();
  });
  // Each handler copies its strip, because the loop variable is gone by the time a bullet hits.
  for (const Kind strip : {kinds::zemin_taban, kinds::zemin_yol, kinds::zemin_tavan}) {
    on_contact(strip, [this, strip](Entity&) {
      play("snd_bullet_impact"_sound);
      spark_off(strip, *this, random());
      remove();
    });
  }
}

void BulletBazookaB::on_create() {
  PlayerShot::on_create();
  play("snd_rocket_launch"_sound);
  // Only enemies get a handler here, so the building does not stop a rocket; one that hits nobody
  // is removed outside the view.
  const auto burst_on = [this](Kind enemy) { on_contact(enemy, [this](Entity&) { burst(); }); };
  for (const Kind enemy : kinds::zone_enemies) burst_on(enemy);
  burst_on(kinds::enemy_drone);
  burst_on(kinds::boss);
}

void BulletBazookaB::burst() {
  // The offset moves the blast's foot 54 down, since y grows downwards, which lifts its picture
  // back around the rocket.
  scene().spawn<Burst>(position + blast_offset, p_bazooka_patlama);
  remove();
}

}  // namespace grimbolt
