#include "world/tap_target.h"

#include <algorithm>

namespace grimbolt {

Box TapTarget::tap_area() const {
  constexpr double fingertip = 56;
  const Box mask = box();
  return Box::around(mask.centre(),
                     {std::max(mask.width(), fingertip), std::max(mask.height(), fingertip)});
}

void TapTarget::draw(Canvas& canvas) const {
  LevelEntity::draw(canvas);
  if (awaits_tap()) canvas.sprite(marker_.picture, {.at = position + marker_.offset});
}

}  // namespace grimbolt
