#include "enemies/aim.h"
#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/remains.h"
#include "enemies/zone_enemy.h"

namespace grimbolt {
namespace {

constexpr Hurt charge{
    .life = {1300, 1400}, .repeat = once, .when = at_frame<2>, .signs = {.splats = 3}};

constexpr Hurts guard_hurts{
    .life = 1500,
    .bleeds = {.blood = &kan_g},
    .mark_height = 70,
    .shots = {.drop_at = {.dy = -85, .top_floor_dy = 50}, .sound = "snd_guard_hit"_sound},
    .stab = {.life = 100,
             .signs = {.splats = 1,
                       .drop = {.grade = 1, .at = {.dy = -85, .top_floor_dy = 40}},
                       .sound = "snd_knife_hit"_sound}},
    .rocket = {.life = 30,
               .boost = 70,
               .at_times = {.repeat = every(30), .signs = {.splats = 1, .drop = rocket_drop}}},
    .grenade = charge,
    .dynamite = charge,
    .clock_bomb = {.life = {750, 900, 1050, 1200},
                   .repeat = once,
                   .signs = {.splats = 1,
                             .drop = {.grade = 1, .at = {.dy = -55, .top_floor_dy = 40}}}},
    .mine = {.life = 300, .repeat = every(150), .when = past_frame<9>, .signs = {.splats = 2}},
    .sheep = {.life = 50, .repeat = once, .signs = {.splats = 1}},
    .fire = {.life = {15, 20, 25, 30}},
    .trap = {.life = 3, .at_times = {.repeat = every(15), .signs = {.splats = 1}}},
};

constexpr Spread patrol_speeds{.least = 0.3, .most = 0.4};
constexpr double gait_over_speed = 0.6;
constexpr int patience = 120;
constexpr int voice_silence = 120;
constexpr double attack_speed = 0.6;
constexpr double stopping_overlap = 15;
constexpr Gait march{.cycle = "spr_guard"_sprite, .pace = 0.5};

enum class Style { walker, thrower };

/// A roll from 0 up to the first makes him a walker, and any higher one a thrower.
constexpr int walker_up_to = 50;
constexpr int highest_roll = 100;

constexpr Choices throw_intervals{30, 31, 32, 33, 34, 35};
constexpr double throwing_gait = 0.75;
constexpr Vec2 hand{34, -5};
constexpr double axe_speed = 15;
constexpr Aim axe_aim{.lit = {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5},
                      .dark = {-21, -19, -13, -11, -9, -5, 1, 3, 5, 6, 7, 9, 10, 11}};

constexpr CorpseType corpse{.kind = Kind("enemy_guard_die"), .cry = "snd_guard_die"_sound};

/// A thrown axe. It flies straight, through all but the slabs; the hero and his riot shield deal
/// with it themselves.
class Balta final : public Entity {
 public:
  Balta() : Entity(kinds::balta) {}

 private:
  void on_create() override {
    set_sprite("spr_balta"_sprite);
    for (const Kind slab : {kinds::zemin_taban, kinds::zemin_tavan}) {
      on_contact(slab, [this](Entity& /*strip*/) { remove(); });
    }
  }

  void on_outside() override { remove(); }
};

/// The axe guard: slow and tough. He throws axes, from a stand or on the march, until the hero is
/// in reach; then the two trade blows, whether his zone is fought or not.
class EnemyGuard final : public ZoneEnemy {
 public:
  explicit EnemyGuard(int zone) : ZoneEnemy(kinds::enemy_guard, zone, guard_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_guard"_sprite);
    take_lane(lanes::guard);
    alarm1_ = throw_intervals.pick(random());
    spd_ = patrol_speeds.roll(random());
    hareket_ = random().between(0, highest_roll) <= walker_up_to ? Style::walker : Style::thrower;
  }

  void act() override {
    ZoneEnemy::act();
    if (reaches_hero(stopping_overlap)) trade_blows();
  }

  void patrol() override {
    set_sprite("spr_guard"_sprite);
    if (pacing_.steer()) {
      motion.set_speed(spd_);
      animation.speed = spd_ + gait_over_speed;
    }
    ses_.idle("snd_guard_voice"_sound, voice_silence);
  }

  void attack() override {
    if (reaches_hero(stopping_overlap)) return;
    guard_hareket();
    if (reload_.pass(alarm1_)) gun_guard();
  }

  /// Marches at the hero, or takes his stand.
  void guard_hareket() {
    if (hareket_ == Style::walker) return go(toward_hero(), attack_speed);
    go(toward_hero(), 0);
    set_sprite("spr_guard_firlat"_sprite);
    animation.speed = throwing_gait;
  }

  /// Throws an axe.
  void gun_guard() {
    auto& axe = scene().spawn<Balta>(ahead(hand));
    axe.depth = depth - 1;
    const Choices& elevations = fight_is_lit(*this) ? axe_aim.lit : axe_aim.dark;
    launch(axe, axe_speed, elevated(facing, elevations.pick(random())));
    play("snd_axe_throw"_sound);
    if (hareket_ == Style::thrower) animation.frame = 0;  // His arm keeps time with the axes.
    if (hareket_ == Style::walker) recoil.kick(scene().now());
  }

  void trade_blows() {
    motion.set_speed(0);
    if (!vitals().take_stab()) return;
    perform("spr_enemy_guard_saldiri"_sprite);
    animation.speed = 1;
    turn_to_hero();
  }

  Look look() const override { return striding(march.cycle, march); }

  void leave_remains() override {
    const Lie lie{.facing = toward_hero(), .depth = depth};
    scene().spawn<Corpse>(position, corpse, "spr_enemy_guard_die"_sprite, lie);
  }

  int alarm1_ = 0;   ///< Steps between two throws.
  double spd_ = 0;   ///< His speed on patrol.
  Style hareket_{};  ///< His way of fighting.
  Pacing pacing_{*this, patience};
  Voice ses_{*this};  ///< His muttering on patrol.
  Reload reload_{*this};
};

}  // namespace

void add_guard(KindList& list) { list.add_numbered<EnemyGuard>(kinds::enemy_guard); }

}  // namespace grimbolt
