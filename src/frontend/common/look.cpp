/*
 * Draws a panel from back to front: shadow, ink, fill and rim.
 */
#include "frontend/common/look.h"

namespace grimbolt::look {

void draw_panel(Canvas& canvas, const Box& box, double radius, Shade fill) {
  constexpr double edge = 3;
  constexpr double rim = 2;
  constexpr Vec2 shadow_shift{0, 5};
  constexpr Colour shadow = ink.faded(0.45);
  constexpr Shade rim_light{colours::white.faded(0.3), colours::white.faded(0.04)};

  fill_rounded(canvas, box.moved(shadow_shift), radius, shadow);
  fill_rounded(canvas, box, radius, ink);
  // The radius shrinks with the box, from 20 to 17 for instance, so the ink edge keeps its width
  // around the corners.
  fill_rounded(canvas, box.grown(-edge), radius - edge, fill);
  outline_rounded(canvas, box.grown(-edge), radius - edge, rim, rim_light);
}

}  // namespace grimbolt::look
