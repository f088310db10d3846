#include "enemies/enemy.h"

namespace grimbolt {
namespace {

/// Steps from a clock bomb's tap until the enemy can be marked again.
constexpr int mark_duration = 450;

}  // namespace

Enemy::Enemy(Kind kind, int number, const Hurts& hurts)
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
  if (life() <= 0) {
    die();
    remove();
    if (geri_) geri_->remove();
    return;
  }
  act();
  if (geri_) geri_->position.x = position.x;
  vitals_.check_floor();
}

void Enemy::go(Facing way, double speed) {
  facing = way;
  motion.set(speed, direction_of(way));
}

void Enemy::face_motion() {
  facing = motion.direction() == direction::left ? Facing::left : Facing::right;
}

void Enemy::perform(SpriteId action) {
  if (sprite() == action) return;
  set_sprite(action);
  animation.frame = 0;
}

}  // namespace grimbolt
