/*
 * Keeps what the dead leave behind clear of closed doors and posts until it has faded. The base
 * step runs `settle()`, then fades once the gate closed in `on_create()` opens, so an override of
 * either hook has to call the base one. `Debris` moves itself first and leaves the base step to
 * the end, as that step may remove it.
 */
#include "enemies/remains.h"

#include <algorithm>

#include "world/building/kapi.h"

namespace grimbolt {
namespace {

constexpr double fade_rate = 1.0 / 30;
constexpr double shove = 10;

constexpr double drag = 0.49;
constexpr double gravity = 2;
constexpr double spin_rate = 5;
constexpr int least_sinking = 3;
constexpr int most_sinking = 14;
constexpr double walkway_bounce_loss = 5;
constexpr double ceiling_bounce_loss = 1;

}  // namespace

int corpse_depth(const Lane& lane, double y) {
  const std::optional<int> rows = lane.rows_before(y);
  return rows ? 1 + *rows : depths::enemy;
}

Remains::Remains(Kind kind, SpriteId picture, int lasts, Lie lie)
    : LevelEntity(kind), picture_(picture), lasts_(lasts) {
  facing = lie.facing;
  depth = lie.depth;
}

void Remains::on_create() {
  set_sprite(picture_);
  islem_.close_for(lasts_);
}

void Remains::on_step() {
  settle();
  if (islem_.is_open() && fade_by(fade_rate)) remove();
}

// The dead face the door by which the hero came in and fall towards the far post, so both shoves
// are back into the room.
void Remains::settle() {
  // Above zero when the thing lies ahead. For remains that face right at x 100, a closed door at
  // 110 leads by 10, and they go back to 90.
  const auto lead_of = [this](const Entity& thing) {
    return forward(facing) * (thing.position.x - position.x);
  };
  const auto* door = static_cast<const Kapi*>(touching(kinds::kapi));
  if (door != nullptr && !door->acik && lead_of(*door) > 0) position.x -= forward(facing) * shove;

  const Entity* post = touching(kinds::kapi_kolon);
  if (post != nullptr && lead_of(*post) < 0) position.x += forward(facing) * shove;
}

void Corpse::on_create() {
  Remains::on_create();
  play(cry_);
}

void Debris::on_create() {
  Remains::on_create();
  angle = random().between(type_.direction.least, type_.direction.most);
  motion.set(random().real(type_.speed.least, type_.speed.most), angle);
  spin_ = random().pick({spin_rate, -spin_rate});
  sinks_ = random().between(least_sinking, most_sinking);
  on_contact(kinds::zemin_taban, [this](Entity& /*ceiling*/) { bounce(ceiling_bounce_loss); });
}

void Debris::on_step() {
  motion.set_speed(std::max(motion.speed() - drag, 0.0));
  const bool moving = motion.speed() > 0;
  // The test is made `sinks_` higher than the piece lies, so it counts as landed only once it is
  // that deep in the walkway.
  const bool on_walkway = touches(kinds::zemin_yol, {0, -sinks_});
  if (moving) angle += spin_;
  motion.gravity = on_walkway ? 0 : gravity;
  if (moving && on_walkway) bounce(walkway_bounce_loss);
  Remains::on_step();
}

// Negating the direction turns the fall into a rise and keeps the sideways course: -60 degrees
// becomes 60.
void Debris::bounce(double loss) { motion.set(motion.speed() - loss, -motion.direction()); }

}  // namespace grimbolt
