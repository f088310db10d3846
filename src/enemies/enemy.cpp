/*
 * Runs the life cycle that the kinds plug into: on_create() sets the shared state before arrive(),
 * and on_step() calls act() while life remains and die() once it is spent. Footing, distance
 * walked and recoil alter only the drawn pose, not the entity's own sprite and frame.
 */
#include "enemies/enemy.h"

namespace grimbolt {
namespace {

/// Steps from a clock bomb's tap until the enemy can be marked again.
constexpr int mark_duration = 450;

constexpr double soles = 40;

}  // namespace

void Look::stretch(double factor) {
  pose.scale.y = factor;
  // Scaling moves the soles, so the figure shifts to compensate: at 1.14 they would be 45.6 below
  // the origin, and a shift of -5.6 brings them back to 40.
  pose.at.y += soles * (1 - factor);
}

Enemy::Enemy(Kind kind, const Hurts& hurts, int number)
    : LevelEntity(kind, number), vitals_(*this, hurts), mark_height_(hurts.mark_height) {}

void Enemy::on_create() {
  depth = depths::enemy;
  walked_ = position.x;  // So that a pack is not in step.
  vitals_.watch();
  arrive();
}

void Enemy::on_tap() {
  if (!degisken().bomba || !visible || mark_height_ == 0 || mark_wears_off_.running()) return;
  mark_wears_off_.set(mark_duration);
  geri_ = scene().spawn(kinds::geri_sayim, position - Vec2{0, mark_height_});
}

void Enemy::on_step() {
  if (life() > 0) {
    act();
  } else {
    die();
  }
  walked_ += motion.speed();
  if (geri_) carry_mark();
  vitals_.check_floor();  // Also in its last step: the mine that kills it draws blood once more.
}

Pose Enemy::footed_pose() const {
  Pose seen = pose();
  seen.frame = footing_.applied_to(seen.frame, scene().now());
  return seen;
}

Look Enemy::striding(SpriteId walk, const Gait& gait) const {
  if (sprite() != walk) return Enemy::look();
  Look seen{.sprite = gait.cycle, .pose = pose()};
  // Distance sets the frame: at a pace of 3, 10 walked gives frame 3.
  seen.pose.frame = static_cast<int>(walked_ / gait.pace);
  return seen;
}

void Enemy::draw(Canvas& canvas) const {
  const Look seen = look();
  canvas.sprite(seen.sprite, recoil.applied_to(seen.pose, scene().now()));
}

void Enemy::carry_mark() {
  if (life() > 0) {
    geri_->position.x = position.x;
  } else {
    geri_->remove();
  }
}

void Enemy::die() {
  leave_remains();
  remove();
}

void Enemy::go(Facing way, double speed) {
  facing = way;
  motion.set(speed, direction_of(way));
}

void Enemy::halt() {
  motion.set_speed(0);
  // Must come before hold(0), which would replace the shown frame that the footing starts from.
  footing_.stop(animation.shown(), frame_count(), scene().now());
  animation.hold(0);
}

Facing Enemy::heading() const {
  return motion.direction() == direction::left ? Facing::left : Facing::right;
}

void Enemy::perform(SpriteId action) {
  if (sprite() == action) return;
  set_sprite(action);
  animation.frame = 0;
}

}  // namespace grimbolt
