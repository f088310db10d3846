#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// An electric floor trap. It sparks under the hero, or by itself once the electric item has armed
/// it; whoever stands on it takes the damage in a handler of his own.
class OdaKor final : public LevelEntity {
 public:
  OdaKor() : LevelEntity(kinds::oda_kor) {}

  Box tap_area() const override { return finger_sized(box()); }

  bool elek = false;  ///< It sparks.

 private:
  void on_create() override;
  void on_tap() override;
  void on_right_press() override { on_tap(); }
  void on_step() override;
  void draw(Canvas& canvas) const override;

  void spark();
  void vanish();

  bool aktif_ = false;  ///< The electric item has armed it.
  bool konus_ = true;   ///< The hero has yet to remark on it.
  Gate ses_{*this};     ///< Between two sounds.
};

}  // namespace grimbolt
