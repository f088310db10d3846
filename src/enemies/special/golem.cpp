/*
 * Runs a heavy zone enemy that plods at the hero, throws rocks from a distance and bursts into
 * stones when it dies. `arrive()` rolls its pace and sets up the answer to the hero's touch, after
 * which `patrol()` or `attack()` steers it. Both the touch and the attack measure reach by the
 * same `stopping_overlap`, so it stands still at the distance from which it can strike. The rocks
 * and stones are entities of their own and look after themselves once they are spawned.
 */
#include "enemies/aim.h"
#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/special/rocks.h"
#include "enemies/zone_enemy.h"
#include "world/effects/burst.h"

namespace grimbolt {
namespace {

// The highest dynamite value is 2000, so two such blasts add up to the full life of 4000, while
// grenades at 900 or 1000 need at least four.
constexpr Hurts golem_hurts{
    .life = 4000,
    .bleeds = {.particles = &pt_golem},
    .mark_height = 72,
    .shots = {.grades = {.head = 1, .body = 1, .legs = 1, .headshot = 3},
              .drop_at = {.dy = -65, .top_floor_dy = 60},
              .splats = 5,
              .sound = "snd_golem_hit"_sound},
    .stab = {.life = 100,
             .signs = {.splats = 5,
                       .drop = {.grade = 1, .at = {.dy = -72, .top_floor_dy = 40}},
                       .sound = "snd_knife_hit"_sound}},
    .rocket = {.life = 60,
               .boost = 110,
               .signs = {.splats = 1},
               .at_times = {.repeat = every(30), .signs = {.drop = rocket_drop}}},
    .grenade = {.life = {900, 1000}, .repeat = once, .when = at_frame<2>, .signs = {.splats = 15}},
    .dynamite = {.life = {1750, 2000},
                 .repeat = once,
                 .when = at_frame<2>,
                 .signs = {.splats = 25}},
    .clock_bomb = {.life = {1000, 1500, 2000, 2500},
                   .repeat = once,
                   .signs = {.drop = {.grade = 1, .at = {.dy = -65, .top_floor_dy = 60}}}},
    .mine = {.life = 1000, .repeat = once, .when = past_frame<9>},
    .sheep = {.life = 100, .repeat = once, .signs = {.splats = 5}},
    .fire = {.life = {40, 50, 60, 70, 80, 90, 100, 110, 120}},
    .trap = {.life = 6, .at_times = {.repeat = every(15), .signs = {.splats = 5}}},
};

// Used in zone 1 alone; every other zone rolls from `patrol_speeds`, which begins where this range
// ends.
constexpr Spread first_zone_speeds{.least = 0.2, .most = 0.3};
constexpr Spread patrol_speeds{.least = 0.3, .most = 0.4};
constexpr double gait_over_speed = 0.6;
constexpr int patience = 150;
constexpr double attack_speed = 0.4;
constexpr double stopping_overlap = 25;
constexpr Gait plod{.cycle = "spr_enemy_golem"_sprite, .pace = 0.4};

constexpr int throw_interval = 30;
constexpr Vec2 hand{20, -9};
constexpr Choices throw_elevations{15, 20, 25, 30, 35, 40};
constexpr Choices throw_speeds{15, 18, 21, 24, 27, 30, 33, 36, 39};

constexpr int stones = 15;
constexpr BurstType collapse{.kind = Kind("golem_collapse"),
                             .sprite = "spr_golem_collapse"_sprite,
                             .sound = {},
                             .speed = 1,
                             .depth = depths::enemy};

/// The rock golem: the slowest and toughest of all. It throws rocks as it plods up to the hero.
/// Once his knife has found it, it strikes back; the hero sees that by its sprite.
class EnemyGolem final : public ZoneEnemy {
 public:
  explicit EnemyGolem(int zone) : ZoneEnemy(kinds::enemy_golem, zone, golem_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_enemy_golem"_sprite);
    take_lane(lanes::golem);
    spd_ = (zone() == 1 ? first_zone_speeds : patrol_speeds).roll(random());
    // The legs keep step with the rolled pace: a patrol speed of 0.3 gives an animation speed of
    // 0.9.
    animation.speed = spd_ + gait_over_speed;
    on_contact(kinds::player_body, [this](Entity& /*hero*/) {
      // Reach is tested first, so a touch from further off never gets to `take_stab()` and leaves
      // the stab untaken. The strike is shown only when that call returns true.
      if (reaches_hero(stopping_overlap) && vitals().take_stab()) {
        perform("spr_enemy_golem_saldiri"_sprite);
      }
    });
  }

  void patrol() override {
    set_sprite("spr_enemy_golem"_sprite);
    if (pacing_.steer()) motion.set_speed(spd_);
    ses_.idle("snd_golem_growl"_sound);
  }

  void attack() override {
    // Reach is measured once, before the turn, and the same answer settles both the speed and the
    // throwing. In reach it stands and throws nothing; out of reach it walks at 0.4 and throws
    // whenever the reload lets it.
    const bool in_reach = reaches_hero(stopping_overlap);
    turn_to_hero();
    motion.set_speed(in_reach ? 0 : attack_speed);
    if (!in_reach && reload_.pass(throw_interval)) gun_golem_kaya();
  }

  /// Throws a rock.
  void gun_golem_kaya() {
    // One side serves the hand, the facing and the flight, so the rock cannot leave one hand and
    // fly the other way.
    const Facing side = toward_hero();
    auto& rock = scene().spawn<Kaya>(position + on_side(side, hand));
    rock.facing = side;
    // One less than the golem's own depth draws the rock in front of it.
    rock.depth = depth - 1;
    // Elevation and speed are picked apart from each other, which gives 6 times 9, or 54,
    // different throws. The hero's distance plays no part, so a rock may well fall short or fly
    // over him.
    rock.motion.set_direction(elevated(side, throw_elevations.pick(random())));
    rock.motion.set_speed(throw_speeds.pick(random()));
    recoil.kick(scene().now());
  }

  Look look() const override { return striding(plod.cycle, plod); }

  void leave_remains() override {
    scene().spawn<Burst>(position, collapse).facing = facing;
    // All the stones get the same side, the opposite of `playerscale`, whichever way the golem
    // faced. They spread because each rolls its own direction and speed.
    for (int stone = 0; stone < stones; ++stone) {
      scene().spawn<EnemyGolemDie>(position, opposite(degisken().playerscale));
    }
  }

  double spd_ = 0;  ///< Its speed on patrol.
  Pacing pacing_{*this, patience};
  Voice ses_{*this};  ///< Its growl.
  Reload reload_{*this};
};

}  // namespace

void add_golem(KindList& list) { list.add_numbered<EnemyGolem>(kinds::enemy_golem); }

}  // namespace grimbolt
