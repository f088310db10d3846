#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/zone_enemy.h"
#include "world/effects/burst.h"

namespace grimbolt {
namespace {

// No sheep is hurt by a sheep's blast, so they never set each other off.
constexpr Hurts sheep_hurts{
    .life = 80,
    .bleeds = {.blood = &kan_s},
    .mark_height = 65,
    .shots = {.grades = {.head = 1, .body = 1, .legs = 1, .headshot = 3},
              .drop_at = {.dy = -65},
              .headshot_grade_is_fixed = true},
    .rocket = {.life = 30,
               .at_times = {.repeat = once, .signs = {.splats = 1, .drop = rocket_drop}}},
    .grenade = {.life = 100, .repeat = once, .when = at_frame<2>, .signs = {.splats = 1}},
    .dynamite = {.life = 80},
    .clock_bomb = {.life = {60, 70, 80},
                   .repeat = once,
                   .signs = {.splats = 1,
                             .drop = {.grade = 1, .at = {.dy = -15, .top_floor_dy = 15}}}},
    .mine = {.life = 100, .when = past_frame<9>},
    .fire = {.life = 6},
    .trap = {.life = 1},
};

constexpr Spread speeds{.least = 0.9, .most = 1};

constexpr BurstType blast{.kind = kinds::enemy_sheep_die,
                          .sprite = "spr_enemy_sheep_die"_sprite,
                          .sound = "snd_sheep_explode"_sound,
                          .latch = &Degisken::kuzupatla};

/// The exploding sheep. It trots at one pace all its life, and goes off when it touches the hero
/// or when it dies, wherever that is.
class EnemySheep final : public ZoneEnemy {
 public:
  explicit EnemySheep(int zone) : ZoneEnemy(kinds::enemy_sheep, zone, sheep_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_enemy_sheep"_sprite);
    take_lane(lanes::sheep);
    animation.speed = speeds.roll(random());
    motion.set_speed(animation.speed);
    on_contact(kinds::player_body, [this](Entity& /*hero*/) { die(); });
  }

  void patrol() override {
    pacing_.steer();
    me_.idle("snd_sheep_bleat"_sound);
  }

  void attack() override {
    me_.clamour("snd_sheep_bleat"_sound);
    go(toward_hero(), motion.speed());
  }

  void leave_remains() override { scene().spawn<Burst>(position, blast).facing = facing; }

  Pacing pacing_{*this};
  Voice me_{*this};  ///< Its bleat.
};

}  // namespace

void add_sheep(KindList& list) { list.add_numbered<EnemySheep>(kinds::enemy_sheep); }

}  // namespace grimbolt
