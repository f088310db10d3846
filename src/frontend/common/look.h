#pragma once

// The colours, lettering and panels that the screens outside a level have in common.

#include "runtime/graphics/shapes.h"

namespace grimbolt::look {

inline constexpr Colour ink{28, 17, 38};
inline constexpr Colour cream{255, 244, 220};
inline constexpr Colour gold{255, 197, 46};
inline constexpr Colour potion_count{161, 13, 3};
inline constexpr Colour veil = colours::black.faded(0.5);

inline constexpr Shade night_panel{{62, 54, 104}, {40, 34, 70}};
inline constexpr Shade paper_panel{cream, {240, 214, 170}};

/// Text centred on its point.
constexpr TextStyle centred(FontId font, Colour colour) {
  return {
      .font = font, .colour = colour, .align = Align::centre, .vertical = VerticalAlign::middle};
}

/// The same with an ink outline, which reads on any picture.
constexpr TextStyle label(FontId font, Colour colour = colours::white) {
  TextStyle style = centred(font, colour);
  style.outline = ink;
  return style;
}

/// The same style, starting at its point.
constexpr TextStyle from_left(TextStyle style) {
  style.align = Align::left;
  return style;
}

/// A rounded panel with an ink edge, a light rim and a shadow.
void draw_panel(Canvas& canvas, const Box& box, double radius, Shade fill = night_panel);

}  // namespace grimbolt::look
