#pragma once

#include <optional>

#include "runtime/graphics/canvas.h"

namespace grimbolt {

/// A fill that runs from one colour at a shape's top to another at its bottom.
struct Shade {
  constexpr Shade(Colour plain) : top(plain), bottom(plain) {}
  constexpr Shade(Colour upper, Colour lower) : top(upper), bottom(lower) {}

  Colour top;
  Colour bottom;
};

void fill_rectangle(Canvas& canvas, const Box& box, Shade shade, Blend blend = Blend::normal);
void fill_rounded(Canvas& canvas, const Box& box, double radius, Shade shade);
/// The line lies inside the box.
void outline_rounded(Canvas& canvas, const Box& box, double radius, double thickness, Shade shade);

enum class Edge { left, right, top, bottom };

struct BarStyle {
  Colour fill;
  Edge from = Edge::left;
  std::optional<Colour> background;
  bool border = false;  ///< A thin black line round the whole bar.
};

/// A rectangle filled from one edge to `percent`, which is held within 0..100.
void draw_bar(Canvas& canvas, const Box& box, double percent, const BarStyle& style);

}  // namespace grimbolt
