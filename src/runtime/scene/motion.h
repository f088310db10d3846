#pragma once

#include "runtime/core/geometry.h"

namespace grimbolt {

/// How an entity moves in each step. The direction is kept while the speed is 0.
class Motion {
 public:
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  Vec2 velocity() const { return unit_ * speed_; }
  bool at_rest() const { return speed_ == 0 && gravity == 0; }

  void set_speed(double speed) { speed_ = speed; }
  void set_direction(double degrees);
  void set(double speed, double degrees);
  void set_velocity(Vec2 velocity);

  /// Applies gravity, and gives the way that this step covers.
  Vec2 advance();

  // The gravity and the speed come first: they tell whether it is at rest, which a scene asks of
  // every entity twice a step.
  double gravity = 0;  ///< Added to the downward speed in each step.

 private:
  double speed_ = 0;
  double direction_ = direction::right;
  Vec2 unit_{1, 0};
};

}  // namespace grimbolt
