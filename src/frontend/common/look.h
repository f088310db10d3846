#pragma once

// The colours and panels that the screens outside a level have in common.

#include "data/lettering.h"
#include "runtime/graphics/shapes.h"

namespace grimbolt::look {

inline constexpr Colour cream{255, 244, 220};
inline constexpr Colour gold{255, 197, 46};
inline constexpr Colour potion_count{161, 13, 3};
inline constexpr Colour veil = colours::black.faded(0.5);

inline constexpr Shade night_panel{{62, 54, 104}, {40, 34, 70}};
inline constexpr Shade paper_panel{cream, {240, 214, 170}};

/// A rounded panel with an ink edge, a light rim and a shadow.
void draw_panel(Canvas& canvas, const Box& box, double radius, Shade fill = night_panel);

}  // namespace grimbolt::look
