#pragma once

#include "data/globals.h"
#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// Where a screen shows the potions that are left, and the time until the next.
struct PotionDisplay {
  void draw(Canvas& canvas, const Globals& globals) const;

  SpriteId flask;
  Vec2 flask_place;
  Vec2 count_place;
  Vec2 countdown_place;
  Colour countdown_colour;
};

}  // namespace grimbolt
