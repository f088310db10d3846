#include <optional>

#include "data/lanes.h"
#include "enemies/aim.h"
#include "enemies/armed/shots.h"
#include "enemies/enemies_kinds.h"
#include "enemies/habits.h"

namespace grimbolt {
namespace {

constexpr Hurts drone_hurts{
    .life = 20,
    .mark_height = 15,
    .shots = {.drop_at = {.dy = -65}, .sniper_proof = true},
    .rocket = {.life = 30},
    .grenade = {.life = 20, .repeat = once, .when = at_frame<2>},
    .clock_bomb = {.life = 20,
                   .repeat = once,
                   .signs = {.drop = {.grade = 1, .at = {.dy = -15, .top_floor_dy = 15}}}},
    .mine = {.life = 100, .when = past_frame<13>},
    .fire = {.life = 2},
    .trap = {.life = 1},
};

/// A drone placed strictly between these heights flies over that floor.
struct Airspace {
  double from;
  double to;
};
constexpr PerStorey<Airspace> airspace{.bottom = {.from = 480, .to = Lane::unbounded},
                                       .middle = {.from = 290, .to = 360},
                                       .top = {.from = 110, .to = 160}};

constexpr Spread speeds{.least = 1.15, .most = 1.2};
constexpr int buzz_silence = 100;
constexpr int shards = 15;

constexpr double fire_range = 100;
constexpr int fire_interval = 30;
constexpr Vec2 muzzle{14, 12};
constexpr int steepest_shot = -90;
constexpr int flattest_shot = -45;
constexpr double shot_speed = 20;
/// A bullet's usual mask trails behind it along the level, which is no use for one that falls.
constexpr Box falling_bullet = Box::around({}, {4, 4});

/// The drone. It belongs to no zone: it flies to and fro over its floor all its life, and shoots
/// down at the hero when he walks beneath. It drops out of the air once he has risen above it.
class EnemyDrone final : public Enemy {
 public:
  EnemyDrone() : Enemy(kinds::enemy_drone, drone_hurts) {}

 private:
  void arrive() override {
    set_sprite("spr_enemy_drone"_sprite);
    motion.set_speed(speeds.roll(random()));
    for (const Storey storey : all_storeys) {
      if (position.y > airspace[storey].from && position.y < airspace[storey].to) floor_ = storey;
    }
    if (floor_) position.y = flying_y[*floor_] + random().between(-1, 1);
  }

  void act() override {
    face_motion();
    pacing_.steer();
    ses_.idle("snd_drone_buzz"_sound, buzz_silence);
    if (distance_to(kinds::player_body) <= fire_range && e_ates_.pass(fire_interval)) gun_drone();
    if (position.y > degisken().playery) die();
  }

  /// One shot, if the hero walks on its floor.
  void gun_drone() {
    if (!floor_ || degisken().playery != walking_y[*floor_]) return;
    const Vec2 from = ahead(muzzle);
    auto& bullet = scene().spawn<BulletE>(from, kinds::bullet_e, egun[Weapon::pistol].hit);
    bullet.set_mask(falling_bullet);
    launch(bullet, shot_speed, elevated(facing, random().between(steepest_shot, flattest_shot)));
    emit(pt_ates, 1, from);
    play("snd_drone_ates"_sound);
  }

  void leave_remains() override {
    play("snd_drone_die"_sound);
    emit_on_high(pt_drone, shards, position);
  }

  std::optional<Storey> floor_;
  Pacing pacing_{*this};
  Voice ses_{*this};    ///< Its buzz.
  Gate e_ates_{*this};  ///< Between two shots; the enemy-slow item does not reach it.
};

}  // namespace

void add_drone(KindList& list) { list.add<EnemyDrone>(kinds::enemy_drone); }

}  // namespace grimbolt
