/*
 * Works out where a small thing takes a tap, and draws its marker over it while one is awaited.
 */
#include "world/tap_target.h"

#include <algorithm>

#include "data/items.h"

namespace grimbolt {

Box finger_area(const Box& mask, double least) {
  const Box area =
      Box::around(mask.centre(), {std::max(mask.width(), least), std::max(mask.height(), least)});
  // With the row ending at 120, a box whose top is 100 moves down 20; one below it stays.
  return area.moved({0, std::max(item_row_bottom - area.top, 0.0)});
}

Box TapTarget::tap_area() const {
  constexpr double fingertip = 56;
  return finger_area(box(), fingertip);
}

void TapTarget::draw(Canvas& canvas) const {
  LevelEntity::draw(canvas);
  if (awaits_tap()) canvas.sprite(marker_.picture, {.at = position + marker_.offset});
}

}  // namespace grimbolt
