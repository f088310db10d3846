/*
 * Every change of direction goes through set_direction, which keeps the unit vector in step with
 * the angle.
 */
#include "runtime/scene/motion.h"

namespace grimbolt {

void Motion::set_direction(double degrees) {
  direction_ = normalised_degrees(degrees);
  unit_ = unit_vector(direction_);
}

void Motion::set(double speed, double degrees) {
  set_speed(speed);
  set_direction(degrees);
}

void Motion::set_velocity(Vec2 velocity) {
  speed_ = length(velocity);
  if (speed_ > 0) set_direction(direction_of(velocity));
}

Vec2 Motion::advance() {
  // From rest, gravity 0.5 gives steps of 0.5, 1 and 1.5 downward.
  if (gravity != 0) set_velocity(velocity() + Vec2{0, gravity});
  return velocity();
}

}  // namespace grimbolt
