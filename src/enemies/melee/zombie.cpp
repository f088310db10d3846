#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/remains.h"
#include "enemies/zone_enemy.h"

namespace grimbolt {
namespace {

constexpr Hurts zombie_hurts{
    .life = 1000,
    .bleeds = {.blood = &kan_z},
    .mark_height = 65,
    .shots = {.grades = {.head = 1, .body = 1, .legs = 1, .headshot = 1},
              .drop_at = {.dy = -65, .top_floor_dy = 40},
              .sound = "snd_bullet_hit"_sound},
    .stab = {.life = 80,
             .signs = {.splats = 1,
                       .drop = {.grade = 1, .at = {.dy = -65, .top_floor_dy = 40}},
                       .sound = "snd_knife_hit"_sound}},
    .rocket = {.life = 30,
               .boost = 60,
               .at_times = {.repeat = every(30), .signs = {.splats = 3, .drop = rocket_drop}}},
    .grenade = {.life = {750, 800, 850, 900, 950, 1000},
                .repeat = once,
                .when = at_frame<2>,
                .signs = {.splats = 3}},
    .dynamite = {.life = {950, 1000}, .repeat = once, .when = at_frame<2>, .signs = {.splats = 3}},
    .clock_bomb = {.life = {250, 500, 750, 850, 900, 1000},
                   .repeat = once,
                   .signs = {.splats = 3,
                             .drop = {.grade = 1, .at = {.dy = -45, .top_floor_dy = 40}}}},
    .mine = {.life = 750, .repeat = every(150), .when = past_frame<9>, .signs = {.splats = 3}},
    .sheep = {.life = 50, .repeat = once, .signs = {.splats = 1}},
    .fire = {.life = {20, 30, 40, 50, 60}},
    .trap = {.life = 4, .at_times = {.repeat = every(15), .signs = {.splats = 1}}},
};

constexpr double patrol_speed = 0.3;
constexpr double attack_speed = 0.6;
constexpr Gait shamble{.cycle = "spr_enemy_zombi"_sprite, .pace = 28.0 / 60};
constexpr Spread gaits{.least = 0.95, .most = 1, .step = 0.005};
/// It bites when the hero's middle is nearer to its own than this.
constexpr PerStorey<double> bite_range{.bottom = 65, .middle = 67, .top = 65};

constexpr CorpseType corpse{.kind = Kind("enemy_zombi_die"), .cry = "snd_zombie_die"_sound};
constexpr DebrisType head{
    .kind = Kind("enemy_zombi_kafa"), .speed = {.least = 15, .most = 20}, .lasts = 150};
constexpr Vec2 neck{0, -21};
/// A corpse faces left only while the hero is between these heights: on the middle floor.
constexpr double middle_floor_top = 281;
constexpr double middle_floor_bottom = 500;

/// The zombie: slow and very tough. It shambles up to the hero and bites, and takes his knife for
/// as long as it does. The bite is only its sprite; the hero sees it and takes the damage himself.
class EnemyZombi final : public ZoneEnemy {
 public:
  explicit EnemyZombi(int zone) : ZoneEnemy(kinds::enemy_zombi, zone, zombie_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_enemy_zombi"_sprite);
    take_lane(lanes::zombie);
    ispd_ = gaits.roll(random());
    on_contact(kinds::player_body, [this](Entity& /*hero*/) { bite(); });
  }

  void patrol() override {
    set_sprite("spr_enemy_zombi"_sprite);
    if (pacing_.steer()) {
      motion.set_speed(patrol_speed);
      animation.speed = ispd_;
    }
    hirlama_.idle("snd_zombie_growl"_sound);
  }

  void attack() override {
    saldir_.clamour("snd_zombie_attack"_sound);
    animation.speed = 1;
    go(toward_hero(), motion.speed());
    if (!touches(kinds::player_body)) motion.set_speed(attack_speed);
  }

  void bite() {
    const double gap = forward(toward_hero()) * (degisken().playerx - position.x);
    if (gap >= bite_range[storey()]) return;
    turn_to_hero();
    motion.set_speed(0);
    perform("spr_enemy_zombi_saldiri"_sprite);
    vitals().take_stab();
  }

  Look look() const override { return striding(shamble.cycle, shamble); }

  void leave_remains() override {
    const double hero_y = degisken().playery;
    const bool faces_left = hero_y >= middle_floor_top && hero_y <= middle_floor_bottom;
    const Lie lie{.facing = faces_left ? Facing::left : Facing::right,
                  .depth = corpse_depth(lanes::zombie[storey()], position.y)};
    scene().spawn<Corpse>(position, corpse, "spr_enemy_zombi_die"_sprite, lie);
    scene().spawn<Debris>(position + neck, head, "spr_enemy_zombi_kafa"_sprite, lie);
  }

  double ispd_ = 1;  ///< Its animation's speed on patrol.
  Pacing pacing_{*this};
  Voice hirlama_{*this};  ///< Its growl on patrol.
  Voice saldir_{*this};   ///< Its groan in the attack.
};

}  // namespace

void add_zombie(KindList& list) { list.add_numbered<EnemyZombi>(kinds::enemy_zombi); }

}  // namespace grimbolt
