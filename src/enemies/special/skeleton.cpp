#include "enemies/enemies_kinds.h"
#include "enemies/enemy.h"
#include "enemies/remains.h"

namespace grimbolt {
namespace {

constexpr Hurts skeleton_hurts{
    .life = 200,
    .bleeds = {.particles = &pt_kemik},
    .shots = {.bulletproof = true},
    .stab = {.life = 50,
             .signs = {.splats = 3,
                       .drop = {.grade = 1, .at = {.dy = -55, .top_floor_dy = 40}},
                       .sound = "snd_knife_hit"_sound}},
};

constexpr Spread rising_speeds{.least = 19.0 / 30, .most = 1, .step = 1.0 / 30};
constexpr Spread gaits{.least = 0.95, .most = 1, .step = 0.005};
constexpr double speed_over_gait = 1;
constexpr Choices silences{105, 150, 200};

constexpr CorpseType bones{
    .kind = Kind("enemy_skeleton_die"), .cry = "snd_iskelet_2"_sound, .lasts = 150};
constexpr Vec2 neck{0, -30};

/// A skeleton faces the hero's way in, and is layered by the row that it rose on.
void stand_on_lane(Entity& skeleton) {
  const Storey storey = storey_at(skeleton.position.y);
  skeleton.facing = opposite(way_along(storey));
  skeleton.depth = lanes::skeleton[storey].depth_at(skeleton.position.y);
}

/// A dead skeleton's skull. It drops to the floor in its picture, and lies there for good.
class EnemyIskeletKafa final : public Entity {
 public:
  explicit EnemyIskeletKafa(Lie lie) : Entity(Kind("enemy_iskelet_kafa")) {
    facing = lie.facing;
    depth = lie.depth;
  }

 private:
  void on_create() override { set_sprite("spr_enemy_iskelet_kafa"_sprite); }
  void on_animation_end() override { animation.hold(frame_count() - 1); }
};

/// The skeleton of an ambush. It belongs to no zone and runs the length of the floor, through
/// doors, shots and blasts: only the hero's knife hurts it.
class EnemySkeleton final : public Enemy {
 public:
  EnemySkeleton() : Enemy(kinds::enemy_skeleton_1, skeleton_hurts) {}

 private:
  void arrive() override {
    stand_on_lane(*this);
    animation.speed = gaits.roll(random());
    run();
    on_contact(kinds::player_body, [this](Entity& /*hero*/) { slash(); });
  }

  void act() override {
    if (touches(kinds::player_body)) {
      motion.set_speed(0);
      return;
    }
    run();
    if (ses_.is_open()) {
      ses_.close_for(silences.pick(random()));
      play("snd_iskelet_1"_sound);
    }
  }

  void run() {
    perform("spr_enemy_iskelet_run"_sprite);
    go(facing, animation.speed + speed_over_gait);
  }

  void slash() {
    motion.set_speed(0);
    perform("spr_enemy_iskelet_saldiri"_sprite);
    vitals().take_stab();
  }

  void on_outside() override { remove(); }

  void leave_remains() override {
    const Lie lie{.facing = facing, .depth = depth};
    scene().spawn<Corpse>(position, bones, "spr_enemy_skeleton_die"_sprite, lie);
    scene().spawn<EnemyIskeletKafa>(position + neck, lie);
  }

  Gate ses_{*this};  ///< Between two cries.
};

/// A skeleton while it rises out of the floor. Each takes its own time, so a pack sets off in a
/// straggle.
class SkeletonAktif final : public Entity {
 public:
  SkeletonAktif() : Entity(kinds::skeleton_aktif) {}

 private:
  void on_create() override {
    set_sprite("spr_skeleton_aktif"_sprite);
    stand_on_lane(*this);
    animation.speed = rising_speeds.roll(random());
  }

  void on_animation_end() override {
    scene().spawn<EnemySkeleton>(position);
    remove();
  }
};

}  // namespace

void add_skeleton(KindList& list) {
  list.add<SkeletonAktif>(kinds::skeleton_aktif);
  list.add<EnemySkeleton>(kinds::enemy_skeleton_1);
}

}  // namespace grimbolt
