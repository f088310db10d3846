/*
 * Flies a golem's rock until something shatters it, and scatters the stones of a dead golem. A
 * stone moves, bounces and fades as `Debris` does, but its own `settle()` takes the place of the
 * one that shoves remains off doors. That hook runs in every step after the movement, so the depth
 * follows the stone as it falls.
 */
#include "enemies/special/rocks.h"

#include <cmath>

#include "world/effects/ricochet.h"

namespace grimbolt {
namespace {

constexpr double rock_drag = 0.069;
constexpr double rock_gravity = 1.5;

// Only half of the default range from 30 to 150 is kept: a stone for the right rolls from 30 to
// straight up, one for the left from straight up to 150.
constexpr DebrisType stone_toward(Facing side) {
  DebrisType stone{
      .kind = Kind("enemy_golem_die"), .speed = {.least = 15, .most = 20}, .lasts = 150};
  (side == Facing::right ? stone.direction.most : stone.direction.least) = direction::up;
  return stone;
}

/// The heights over which a stone lies behind everybody on a floor; the rows follow below them.
struct Backdrop {
  double from;
  double to;
};
constexpr PerStorey<Backdrop> backdrops{.bottom = {.from = 600, .to = 631},
                                        .middle = {.from = 400, .to = 430},
                                        .top = {.from = 200, .to = 225}};
constexpr double crumbling_rate = 0.125;
constexpr int backmost_depth = 33;
constexpr std::array row_depths{31, 29, 27, 26, 24, 22, 20, 19, 17, 16,
                                14, 12, 11, 9,  7,  5,  4,  3,  2,  1};

}  // namespace

void Kaya::on_create() {
  set_sprite("spr_kaya"_sprite);
  on_contact(
      kinds::item_player_swat_1,
      [this](Entity& /*shield*/) {
        emit(sparks_toward(degisken().playerscale), impact_sparks, position);
        shatter();
      },
      ContactTurn::early);
  for (const Kind surface : {kinds::zemin_taban, kinds::zemin_yol}) {
    on_contact(surface, [this](Entity& strip) {
      spark_off(strip.kind(), *this, random());
      shatter();
    });
  }
}

void Kaya::on_step() {
  motion.set_speed(motion.speed() - rock_drag);
  motion.gravity = rock_gravity;
}

void Kaya::shatter() {
  play("snd_rock_shatter"_sound);
  remove();
}

EnemyGolemDie::EnemyGolemDie(Facing side)
    : Debris(stone_toward(side), "spr_enemy_golem_die"_sprite, {.facing = side}) {}

void EnemyGolemDie::on_create() {
  Debris::on_create();
  play("snd_monster_die"_sound);
  // The base call has to come first, as it sets the picture whose frames are counted here. Each
  // stone then keeps one random frame.
  animation.hold(random().between(0, frame_count() - 1));
  depth = random().between(1, backmost_depth);
}

void EnemyGolemDie::draw(Canvas& canvas) const {
  if (seen_size_ <= 0) return;
  Pose seen = pose();
  seen.scale = seen.scale * seen_size_;
  canvas.sprite(sprite(), seen);
}

void EnemyGolemDie::settle() {
  // Once begun, the crumbling goes on even off the shaft. Eight steps of 0.125 bring the size to
  // 0, and `draw()` then shows nothing, though the stone itself stays until it has faded.
  if (seen_size_ < 1 || touches(kinds::lift_shaft)) seen_size_ -= crumbling_rate;

  const Backdrop& backdrop = backdrops[storey_at(position.y)];
  // On the bottom floor a stone at 634.5 is in row 4 and gets depth 26; at 610 the row is below 1
  // and it gets 33. At 600 or higher up, or past the twentieth row, it keeps the depth it has.
  const double row = std::ceil(position.y - backdrop.to);
  if (position.y <= backdrop.from || row > row_depths.size()) return;
  depth = row < 1 ? backmost_depth : row_depths.at(static_cast<std::size_t>(row) - 1);
}

}  // namespace grimbolt
