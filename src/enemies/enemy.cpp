#include "enemies/enemy.h"

namespace grimbolt {
namespace {

/// Steps from a clock bomb's tap until the enemy can be marked again.
constexpr int mark_duration = 450;

}  // namespace

Enemy::Enemy(Kind kind, const Hurts& hurts, int number)
    : LevelEntity(kind, number), vitals_(*this, hurts), mark_height_(hurts.mark_height) {}

void Enemy::on_create() {
  depth = depths::enemy;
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
  if (geri_) carry_mark();
  vitals_.check_floor();  // Also in its last step: the mine that kills it draws blood once more.
}

void Enemy::draw(Canvas& canvas) const {
  canvas.sprite(sprite(), recoil.applied_to(pose(), scene().now()));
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

Facing Enemy::heading() const {
  return motion.direction() == direction::left ? Facing::left : Facing::right;
}

void Enemy::perform(SpriteId action) {
  if (sprite() == action) return;
  set_sprite(action);
  animation.frame = 0;
}

}  // namespace grimbolt
