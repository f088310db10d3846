#pragma once

// The ink and the styles of text that levels and menus have in common.

#include "runtime/graphics/canvas.h"

namespace grimbolt::look {

inline constexpr Colour ink{28, 17, 38};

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

}  // namespace grimbolt::look
