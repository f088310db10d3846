#include "enemies/armed/shots.h"

#include "data/shot_sounds.h"
#include "world/effects/burst.h"
#include "world/effects/ricochet.h"

namespace grimbolt {
namespace {

constexpr Harm rocket_harm{.vest_only = {.vest = 10, .life = 10},
                           .both = {.vest = 7, .helmet = 4, .life = 9},
                           .helmet_only = {.helmet = 5, .life = 15},
                           .neither = {.life = 20}};
constexpr int rocket_splats = 2;

constexpr BurstType rocket_blast{.kind = Kind("e_bazooka_patlama"),
                                 .sprite = "spr_bazooka_patlama"_sprite,
                                 .sound = "snd_bazooka_explode"_sound};
/// How far below the rocket the foot of its blast stands.
constexpr double below_a_hit = 54;
constexpr double below_a_floor = 110;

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
  on_contact(
      kinds::item_player_swat_1, [this](Entity& /*shield*/) { burst(below_a_hit); },
      ContactTurn::early);
  on_contact(kinds::player_body, [this](Entity& /*hero*/) {
    degisken().take(rocket_harm);
    bleed(kan, rocket_splats);
    burst(below_a_hit);
  });
  on_contact(kinds::zemin_taban, [this](Entity& /*ceiling*/) { burst(0); });
  on_contact(kinds::zemin_tavan, [this](Entity& /*floor*/) { burst(below_a_floor); });
}

void BulletBazookaE::burst(double below) {
  scene().spawn<Burst>(position + Vec2{0, below}, rocket_blast);
  remove();
}

}  // namespace grimbolt
