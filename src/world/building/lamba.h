#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The lamp of a battle zone; the enemies under it aim better. The player may put it out with the
/// lamp item, and it goes out by itself when the lift takes the hero off its floor.
class Lamba final : public LevelEntity {
 public:
  explicit Lamba(int zone) : LevelEntity(kinds::lamba, zone) {}

  Box tap_area() const override { return finger_sized(box()); }

 private:
  void on_create() override;
  void on_tap() override;
  void on_right_press() override { on_tap(); }
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void go_out();
};

}  // namespace grimbolt
