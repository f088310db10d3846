/*
 * Paints a light map into a layer and multiplies it onto the scene: white changes nothing, the
 * grey over the building darkens it, and the cones of the lamps brighten it again.
 */
#include "world/effects/light.h"

#include "data/depths.h"
#include "data/kinds.h"
#include "runtime/graphics/shapes.h"

namespace grimbolt {
namespace {

constexpr Box building{.left = view.left, .top = 112, .right = view.right, .bottom = view.bottom};
constexpr Colour dusk{180, 180, 180};

/// A lamp's cone, from the lamp's position: bright along its top, fading to nothing at its foot.
constexpr Box beam{.left = -32, .top = 0, .right = 36, .bottom = 127};
constexpr double foot_half_width = 128;

void cast_cone(Canvas& canvas, Vec2 lamp) {
  const Box middle = beam.moved(lamp);
  fill_rectangle(canvas, middle, {colours::white, colours::black}, Blend::screen);
  const auto flank = [&](double edge, double foot) {
    canvas.triangle({{edge, middle.top}, colours::white}, {{edge, middle.bottom}, colours::black},
                    {{foot, middle.bottom}, colours::black}, Blend::screen);
  };
  // For a lamp at x 200 the cone spans 168 to 236 at the top and 72 to 328 at the foot.
  flank(middle.left, lamp.x - foot_half_width);
  flank(middle.right, lamp.x + foot_half_width);
}

}  // namespace

Light::Light() : Entity(Kind("light")) { depth = depths::darkness; }

void Light::draw(Canvas& canvas) const {
  light_.show(canvas, Blend::multiply, [&](bool blank) {
    if (blank) fill_rectangle(canvas, view, colours::white, Blend::opaque);
    // Opaque dusk wipes the cones painted before; without it, screening them again would make them
    // ever brighter.
    fill_rectangle(canvas, building, dusk, Blend::opaque);
    for (const Entity& lamp : scene().all(kinds::lamba)) cast_cone(canvas, lamp.position);
  });
}

}  // namespace grimbolt
