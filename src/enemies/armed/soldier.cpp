#include <algorithm>

#include "data/weapon_mix.h"
#include "enemies/armed/legs.h"
#include "enemies/armed/soldier_fire.h"
#include "enemies/armed/uniforms.h"
#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"
#include "enemies/remains.h"
#include "enemies/zone_enemy.h"

namespace grimbolt {
namespace {

constexpr Hurts soldier_hurts{
    .life = 100,
    .bleeds = {.blood = &kan},
    .mark_height = 60,
    .shots = {.drop_at = {.dy = -65, .top_floor_dy = 40}, .sound = "snd_bullet_hit"_sound},
    .stab = {.life = 80,
             .signs = {.splats = 1,
                       .drop = {.grade = 1, .at = {.dy = -65, .top_floor_dy = 40}},
                       .sound = "snd_knife_hit"_sound}},
    .rocket = {.life = 30,
               .at_times = {.repeat = once, .signs = {.splats = 3, .drop = rocket_drop}}},
    .grenade = {.life = 100, .repeat = once, .when = at_frame<2>, .signs = {.splats = 5}},
    .dynamite = {.life = 100, .signs = {.splats = 5}},
    .clock_bomb = {.life = {40, 50, 60, 70, 80, 90, 100},
                   .repeat = once,
                   .signs = {.splats = 1,
                             .drop = {.grade = 1, .at = {.dy = -40, .top_floor_dy = 40}}}},
    .mine = {.life = 100, .when = past_frame<9>, .signs = {.splats = 3}},
    .sheep = {.life = 10, .repeat = once, .signs = {.splats = 1}},
    .fire = {.life = {2, 3, 4, 5, 6},
             .at_times = {.repeat = once, .signs = {.sound = "snd_soldier_burn"_sound}}},
    .trap = {.life = 2, .at_times = {.repeat = every(15), .signs = {.splats = 1}}},
};

/// The soldiers of three zones each have a weakness of their own.
constexpr Hurts hurts_in(int zone) {
  Hurts hurts = soldier_hurts;
  if (zone == 1) hurts.grenade.when = nullptr;
  if (zone == 3) hurts.clock_bomb.signs.splats = 3;
  if (zone == 5) hurts.mine.reach = 10;
  return hurts;
}

enum class Move { walk, stand, crouch };

/// How a soldier fights, by his distance from the hero.
struct Style {
  int up_to;  ///< The largest roll that gives it.
  Move far;
  Move near;
};

constexpr std::array<Style, 4> styles{{
    {.up_to = 33, .far = Move::walk, .near = Move::walk},
    {.up_to = 50, .far = Move::stand, .near = Move::walk},
    {.up_to = 66, .far = Move::stand, .near = Move::stand},
    {.up_to = 100, .far = Move::crouch, .near = Move::stand},
}};
constexpr double far_from = 230;

constexpr Spread patrol_speeds{.least = 0.85, .most = 1};
constexpr double marching_speed = 1;
constexpr double stopping_overlap = 20;
/// Its soldiers hold their fire while they are at the hero's knife.
constexpr int timid_zone = 1;

/// How tall he is drawn in the steps in which he drops onto his knee.
constexpr std::array kneeling_heights{1.14, 1.08, 1.0, 0.94, 0.97};

constexpr Kind enemy_bacak{"enemy_bacak"};
constexpr CorpseType corpse{.kind = Kind("enemy_die"), .cry = "snd_soldier_die"_sound};
constexpr DebrisType hat{
    .kind = Kind("enemy_sapka"), .speed = {.least = 10, .most = 15}, .lasts = 100};
constexpr Vec2 crown{0, -40};

/// The soldier. He draws a weapon from the level's mix and a style of his own, and keeps both for
/// life: in a fight he walks, stands or kneels, and fires all the while. Only his shots do harm.
class EnemyBody final : public ZoneEnemy {
 public:
  explicit EnemyBody(int zone)
      : ZoneEnemy(kinds::enemy_body, zone, hurts_of_zone<hurts_in>(zone)) {}

 private:
  void arrive() override {
    sprite_secimi();
    interval_ = roll_interval(silah_id_, random());
    spd_ = patrol_speeds.roll(random());
    const int roll = random().between(0, styles.back().up_to);
    hareket_ = *std::ranges::lower_bound(styles, roll, {}, &Style::up_to);

    take_lane(lanes::soldier);
    bacak_ = scene().spawn<Legs>(position, enemy_bacak, uniform().legs, *this);
    take_shown_stabs();
  }

  /// Draws his weapon from the level's mix, and the look that goes with it.
  void sprite_secimi() {
    silah_id_ = soldier_weapon(degisken().level, random().between(1, weapon_roll_sides));
    set_sprite(uniform().standing);
  }

  void act() override {
    if (!degisken().hero_alive()) return stand_down();
    ZoneEnemy::act();
    if (reaches_hero(stopping_overlap)) halt();
  }

  void patrol() override {
    if (pacing_.steer()) walk(spd_);
  }

  void attack() override {
    if (zone() == timid_zone && reaches_hero(stopping_overlap)) return;
    enemy_hareket();
    if (reload_.pass(interval_)) fire(*this, gun_enemy(*this, silah_id_, comelik_));
  }

  /// Turns to the hero and moves as his style says.
  void enemy_hareket() {
    go(toward_hero(), 0);
    switch (distance_to(degisken().hero_position()) >= far_from ? hareket_.far : hareket_.near) {
      case Move::walk: walk(marching_speed); break;
      case Move::stand: halt(); break;
      case Move::crouch: crouch(); break;
    }
  }

  /// With the hero dead, he wanders about unless he is on his knee.
  void stand_down() {
    if (comelik_ == Stance::crouching) return halt();
    face_motion();
    walk(marching_speed);
    pacing_.steer();
  }

  void walk(double speed) {
    motion.set_speed(speed);
    animation.speed = speed;
  }

  void crouch() {
    halt();
    if (comelik_ == Stance::standing) knelt_ = scene().now();
    comelik_ = Stance::crouching;
    set_sprite(uniform().crouching);
    if (bacak_) bacak_->remove();
  }

  Look look() const override {
    Look seen = Enemy::look();
    const long steps = scene().now() - knelt_;
    if (comelik_ == Stance::crouching && steps < std::ssize(kneeling_heights)) {
      seen.stretch(kneeling_heights.at(steps));
    }
    return seen;
  }

  void leave_remains() override {
    const Lie lie{.facing = toward_hero(), .depth = depth};
    SpriteId fall = random().pick(uniform().falls);
    if (comelik_ == Stance::crouching) fall = uniform().crouching_fall;
    scene().spawn<Corpse>(position, corpse, fall, lie);
    if (uniform().hat) scene().spawn<Debris>(position + crown, hat, uniform().hat, lie);
  }

  const Uniform& uniform() const { return uniforms[silah_id_]; }

  Weapon silah_id_ = Weapon::pistol;  ///< His weapon.
  int interval_ = 0;
  double spd_ = 0;                     ///< His speed on patrol.
  Style hareket_{};                    ///< His way of fighting.
  Stance comelik_ = Stance::standing;  ///< Once he has knelt, he stays down.
  long knelt_ = 0;                     ///< The step in which he did.
  Ref<> bacak_;                        ///< His legs, until he kneels.
  Pacing pacing_{*this};
  Reload reload_{*this};
};

}  // namespace

void add_soldier(KindList& list) { list.add_numbered<EnemyBody>(kinds::enemy_body); }

}  // namespace grimbolt
