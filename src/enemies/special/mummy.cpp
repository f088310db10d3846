#include <algorithm>

#include "enemies/enemies_kinds.h"
#include "enemies/zone_enemy.h"
#include "world/effects/burst.h"

namespace grimbolt {
namespace {

constexpr Hurts mummy_hurts{
    .life = 1000,
    .bleeds = {.particles = &pt_mummy},
    .mark_height = 65,
    .shots = {.grades = {.head = 1, .body = 1, .legs = 1, .headshot = 1},
              .drop_at = {.dy = -65, .top_floor_dy = 40},
              .splats = 3},
    .stab = {.life = 80,
             .signs = {.splats = 5, .drop = {.grade = 1, .at = {.dy = -75, .top_floor_dy = 40}}}},
    .rocket = {.life = 30,
               .boost = 60,
               .at_times = {.repeat = every(30), .signs = {.drop = rocket_drop}}},
    .grenade = {.life = 500, .repeat = every(120), .signs = {.splats = 10}},
    .dynamite = {.life = 750, .repeat = every(120), .signs = {.splats = 10}},
    .clock_bomb = {.life = {250, 500, 750, 850, 900, 1000},
                   .repeat = once,
                   .signs = {.splats = 5,
                             .drop = {.grade = 1, .at = {.dy = -50, .top_floor_dy = 40}}}},
    .mine = {.life = 650, .repeat = every(150), .when = past_frame<9>, .signs = {.splats = 20}},
    .sheep = {.life = 50, .repeat = once, .signs = {.splats = 10}},
    .fire = {.life = {20, 30, 40, 50, 60, 70}},
    .trap = {.life = 2},
};

/// The mummies of a few zones shed more bandages, or fewer.
constexpr Hurts hurts_in(int zone) {
  Hurts hurts = mummy_hurts;
  if (zone == 1 || zone == 2) {
    hurts.shots.sniper_shots_graze = true;
    hurts.sheep.signs.splats = 5;
  }
  if (zone == 2) {
    hurts.mine.signs.splats = 15;
    hurts.stab.signs.splats = 3;
  }
  if (zone == 8) hurts.sheep.signs.splats = 20;
  return hurts;
}

constexpr double creeping_speed = 0.2;
constexpr double stopping_overlap = 15;
constexpr int cast_interval = 60;
constexpr int embers = 20;
constexpr Vec2 crown{0, -43};
constexpr Vec2 heros_feet{0, 41};

constexpr double growing_steps = 8;
constexpr int whirl_frames = 18;

constexpr BurstType rising{.kind = kinds::mummy_aktif,
                           .sprite = "spr_mummy_aktif"_sprite,
                           .sound = "snd_mummy_create"_sound,
                           .speed = 0.75};
constexpr BurstType fire{.kind = kinds::fire,
                         .sprite = "spr_fire"_sprite,
                         .sound = "snd_mummy_fire"_sound,
                         .latch = &Degisken::mumyayan};
constexpr BurstType crumbling{.kind = Kind("enemy_mummy_die"),
                              .sprite = "spr_enemy_mummy_die"_sprite,
                              .sound = "snd_mummy_create"_sound,
                              .speed = 1,
                              .depth = depths::enemy};

/// The mummy. It waits unseen until the hero enters its zone and wakes it; then it creeps at him
/// and lights fires under his feet from any distance. While it is hidden it still counts for its
/// zone, and the hero's shots, his knife and a live trap still find it.
class EnemyMummy final : public ZoneEnemy {
 public:
  explicit EnemyMummy(int zone)
      : ZoneEnemy(kinds::enemy_mummy, zone, hurts_of_zone<hurts_in>(zone)) {}

 private:
  void arrive() override {
    set_sprite("spr_enemy_mummy"_sprite);
    visible = false;
    go(toward_hero(), 0);
    take_shown_stabs();
  }

  void act() override {
    ZoneEnemy::act();
    if (!visible) return;
    if (steps_awake_++ == 0) own_whirl_ = scene().numbered(kind(), zone()) != this;
  }

  void patrol() override {}

  void attack() override {
    if (alarm0_.pass(cast_interval)) cast();
    motion.set_speed(visible && !reaches_hero(stopping_overlap) ? creeping_speed : 0);
  }

  void cast() {
    animation.frame = 0;
    scene().spawn<Burst>(degisken().hero_position() + heros_feet, fire);
    emit_on_high(pt_mummy_yak, embers, position + crown);
  }

  void draw(Canvas& canvas) const override {
    Enemy::draw(canvas);
    const int whirl = static_cast<int>(steps_awake_ * rising.speed);
    if (own_whirl_ && whirl < whirl_frames) {
      canvas.sprite(rising.sprite, {.at = position, .frame = whirl});
    }
  }

  void on_outside() override { remove(); }

  /// It grows out of the floor when it is woken, and keeps its feet still while it stands.
  Look look() const override {
    Look seen = Enemy::look();
    if (motion.speed() == 0) seen.sprite = "spr_mummy_standing"_sprite;
    seen.stretch(std::min((steps_awake_ + 1) / growing_steps, 1.0));
    return seen;
  }

  void leave_remains() override { scene().spawn<Burst>(position, crumbling).facing = facing; }

  Gate alarm0_{*this};  ///< Between two fires.
  int steps_awake_ = 0;
  bool own_whirl_ = false;  ///< Only the first of a zone is given a `rising`; the rest draw theirs.
};

}  // namespace

void add_mummy(KindList& list) {
  list.add_numbered<EnemyMummy>(kinds::enemy_mummy);
  list.add<Burst>(rising.kind, rising);
}

}  // namespace grimbolt
