#include <algorithm>
#include <cmath>

#include "boss/arsenal.h"
#include "boss/boss_kinds.h"
#include "data/bosses.h"
#include "data/game_state.h"
#include "enemies/armed/firearm.h"
#include "enemies/armed/legs.h"
#include "enemies/habits.h"
#include "runtime/graphics/shapes.h"

namespace grimbolt {
namespace {

// His life is the level's. No mine or sheep hurts him, and he is never stabbed.
constexpr Hurts boss_hurts{
    .bleeds = {.blood = &kan},
    .mark_height = 60,
    .shots = {.drop_at = {.dy = 40}, .last_pellet_spares_dying = true},
    .rocket = {.life = 10,
               .boost = 20,
               .signs = {.splats = 1},
               .at_times = {.repeat = every(30), .signs = {.drop = rocket_drop}}},
    .grenade = {.life = 200, .repeat = every(60)},
    .dynamite = {.life = 500, .repeat = every(60)},
    .clock_bomb = {.life = 300,
                   .repeat = once,
                   .signs = {.splats = 1, .drop = {.grade = 1, .at = {.dy = 40}}}},
    .fire = {.life = {30, 40, 60, 70}},
    .trap = {.life = 3},
};

constexpr double patrol_speed = 1;
constexpr double beat_left = 45;
constexpr double beat_right = 120;
/// He fires rockets twice as fast as his soldiers do.
constexpr int rocket_interval = 30;
constexpr int stars = 15;

constexpr Kind boss_bacak{"boss_bacak"};
constexpr Box life_bar{.left = -23, .top = -55, .right = 23, .bottom = -50};
constexpr Colour life_bar_colour{255, 255, 0};

/// What his face shows in the fight, in the order of the loops of `BossArms::moods`.
enum class Mood { sure, hit, desperate };
constexpr int mood_frames = 36;
constexpr int wince_steps = 6;
constexpr int wince_interval = 20;      ///< Or under rapid fire he would do nothing else.
constexpr double desperate_below = 35;  ///< Percent of his life.

/// The boss, who guards the exit at the left end of the top floor. The level gives him his weapon
/// and his life. He paces a short beat until the hero comes, then stands his ground and fires.
class Boss final : public Enemy {
 public:
  Boss() : Enemy(kinds::boss, boss_hurts) {}

 private:
  void arrive() override {
    const LevelBoss start = boss_of(degisken().level);
    silah_id_ = start.weapon;
    vitals().life = bl_ = start.life;
    interval_ = silah_id_ == Weapon::bazooka ? rocket_interval : roll_interval(silah_id_, random());
    set_sprite(arms().body);
    scene().spawn<Legs>(position, boss_bacak, arms().legs, *this);
  }

  void act() override {
    face_motion();
    notice_wounds();
    if (degisken().savas(boss_zone)) {
      fight();
    } else {
      patrol();
    }
  }

  void patrol() {
    if (pacing_.steer()) {
      motion.set_speed(patrol_speed);
      animation.speed = 1;
    }
    if (position.x <= beat_left) motion.set_direction(direction::right);
    if (position.x >= beat_right) motion.set_direction(direction::left);
  }

  void fight() {
    motion.set_direction(direction::right);
    halt();
    if (reload_.pass(interval_)) gun_boss();
  }

  void notice_wounds() {
    ++since_wince_;
    if (life() < noticed_life_ && since_wince_ >= wince_interval) since_wince_ = 0;
    noticed_life_ = life();
  }

  Mood mood() const {
    if (since_wince_ < wince_steps) return Mood::hit;
    return boss_can_round() < desperate_below ? Mood::desperate : Mood::sure;
  }

  /// One shot. The hero always comes from the right.
  void gun_boss() {
    const bool lit = scene().exists(kinds::lamba, boss_zone);
    fire(*this, {.weapon = silah_id_,
                 .side = Facing::right,
                 .muzzle = arms().muzzle,
                 .flash = arms().flash,
                 .elevations = lit ? arms().aim.lit : arms().aim.dark,
                 .bullet = kinds::bullet_boss_1});
  }

  Look look() const override {
    Look seen = Enemy::look();
    if (motion.speed() > 0 || seen.pose.frame != 0) return seen;
    seen.sprite = arms().moods;
    seen.pose.frame =
        static_cast<int>(mood()) * mood_frames + static_cast<int>(scene().now() % mood_frames);
    return seen;
  }

  void leave_remains() override {
    game().achievements().boss_defeated(silah_id_);
    emit(pt_boss, stars, position);
    play("snd_boss_die"_sound);
  }

  void draw(Canvas& canvas) const override {
    Enemy::draw(canvas);
    if (!high_graphics()) return;
    draw_bar(canvas, life_bar.moved(position), boss_can_round(), {.fill = life_bar_colour});
    const double filled = life_bar.width() * std::max(boss_can_round(), 0.0) / 100;
    canvas.sprite(
        "spr_boss_bar_glass"_sprite,
        {.at = position + Vec2{life_bar.left, life_bar.centre().y}, .scale = {filled, 1}});
  }

  /// What is left of his life, in whole percent.
  double boss_can_round() const { return std::round(100 * life() / bl_); }

  const BossArms& arms() const { return arsenal[silah_id_]; }

  Weapon silah_id_ = Weapon::pistol;  ///< His weapon.
  int bl_ = 0;                        ///< The life that he began with.
  int interval_ = 0;
  double noticed_life_ = 0;
  int since_wince_ = wince_interval;
  Pacing pacing_{*this};
  Reload reload_{*this};
};

}  // namespace

void add_boss_kinds(KindList& list) { list.add<Boss>(kinds::boss); }

}  // namespace grimbolt
