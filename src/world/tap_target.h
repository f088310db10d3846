#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// Where a finger can hit a small thing: a box round its mask of at least `least` each way. A box
/// that would reach into the row of item buttons is moved down out of it, so that it keeps its
/// size and a touch on a button reaches the button alone.
Box finger_area(const Box& mask, double least);

/// A small thing in the building that an item lets the player pick: a lamp, a trap or a mine. It
/// takes taps in a box of at least a fingertip's size, answers a right press as it does a tap, and
/// wears a marker while an item waits for the pick.
class TapTarget : public LevelEntity {
 public:
  Box tap_area() const final;

 protected:
  struct Marker {
    SpriteId picture;
    Vec2 offset;
  };

  TapTarget(Kind kind, const Marker& marker, int number = 0)
      : LevelEntity(kind, number), marker_(marker) {}

  virtual bool awaits_tap() const = 0;

 private:
  void on_right_press() final { on_tap(); }
  void draw(Canvas& canvas) const final;

  Marker marker_;
};

}  // namespace grimbolt
