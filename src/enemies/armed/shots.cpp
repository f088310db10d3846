/*
 * Sets up what enemy bullets and rockets do on contact. A bullet ends in sparks on the building's
 * surfaces, while a rocket deals its harm to the hero itself and leaves a Burst that suits what it
 * struck.
 */
#include "enemies/armed/shots.h"

#include "data/shot_sounds.h"
#include "world/effects/burst.h"
#include "world/effects/ricochet.h"

namespace grimbolt {
namespace {

// Each row adds up to 20, so armour only shares out the harm: with both pieces, 7 goes to the
// vest, 4 to the helmet and 9 to life.
constexpr Harm rocket_harm{.vest_only = {.vest = 10, .life = 10},
                           .both = {.vest = 7, .helmet = 4, .life = 9},
                           .helmet_only = {.helmet = 5, .life = 15},
                           .neither = {.life = 20}};
constexpr int rocket_splats = 2;

/// A rocket's blast against one thing: its picture, and how far below the rocket its origin stands.
struct RocketBlast {
  BurstType type;
  double below;
};

constexpr RocketBlast blast(SpriteId picture, double below) {
  return {.type = {.kind = Kind("e_bazooka_patlama"),
                   .sprite = picture,
                   .sound = "snd_bazooka_explode"_sound},
          .below = below};
}

constexpr RocketBlast on_a_hit = blast("spr_bazooka_patlama"_sprite, 54);
constexpr RocketBlast on_a_ceiling = blast("spr_rocket_on_ceiling"_sprite, 0);
constexpr RocketBlast on_a_floor = blast("spr_rocket_on_floor"_sprite, 110);

// Spawns before removing, as the burst needs the rocket's scene and position. Since y grows
// downwards, on_a_floor puts the burst of a rocket at y 500 at 610.
void burst(Entity& rocket, const RocketBlast& how) {
  rocket.scene().spawn<Burst>(rocket.position + Vec2{0, how.below}, how.type);
  rocket.remove();
}

}  // namespace

void BulletE::on_create() {
  set_sprite(kind() == kinds::bullet_boss_1 ? "spr_bullet_boss_1"_sprite : "spr_bullet_e"_sprite);
  depth = depths::shot;
  for (const Kind surface : {kinds::zemin_taban, kinds::zemin_yol, kinds::zemin_tavan}) {
    on_contact(surface, [this](Entity& strip) {
      play("snd_bullet_impact"_sound);
      spark_off(strip.kind(), *this, random());
      remove();
    });
  }
}

void BulletBazookaE::on_create() {
  set_sprite("spr_bullet_bazooka_e"_sprite);
  play(shot_sounds[Weapon::bazooka]);
  // The early turn puts the shield ahead of the hero's own contact, which is where the harm is
  // dealt.
  on_contact(
      kinds::item_player_swat_1, [this](Entity& /*shield*/) { burst(*this, on_a_hit); },
      ContactTurn::early);
  on_contact(kinds::player_body, [this](Entity& /*hero*/) {
    degisken().take(rocket_harm);
    bleed(kan, rocket_splats);
    burst(*this, on_a_hit);
  });
  on_contact(kinds::zemin_taban, [this](Entity& /*ceiling*/) { burst(*this, on_a_ceiling); });
  on_contact(kinds::zemin_tavan, [this](Entity& /*floor*/) { burst(*this, on_a_floor); });
}

}  // namespace grimbolt
