/*
 * Builds rectangles, rounded boxes, outlines and bars out of canvas triangles. A rounded shape is
 * a set of nested rings with the same number of points, so neighbouring rings can be joined point
 * by point, and its soft edge is a band between a solid ring and a clear one. `draw_bar` layers
 * the other shapes.
 */
#include "runtime/graphics/shapes.h"

#include <algorithm>
#include <array>

namespace grimbolt {
namespace {

constexpr int points_per_corner = 7;
/// A rounded shape fades out over this distance to each side of its edge, which hides the steps.
constexpr double feather = 0.5;

using Ring = std::array<Vertex, std::size_t{4} * points_per_corner>;

/// The outlines that run inside a rounded box, parallel to its edge.
struct Rounded {
  Box box;
  double radius;
  Shade shade;

  // A positive inset goes inwards, a negative one outside the box. The box must have some height,
  // since the shade is divided by it.
  Ring ring(double inset, bool clear) const {
    const Box edge = box.grown(-inset);
    // The bend shrinks with the inset to keep the rings parallel, and is held to half the shorter
    // side so that the corner arcs do not overlap.
    const double bend =
        std::max(0.0, std::min({radius - inset, edge.width() / 2, edge.height() / 2}));
    const Box hubs = edge.grown(-bend);
    const Vec2 corners[] = {{hubs.right, hubs.top},
                            {hubs.left, hubs.top},
                            {hubs.left, hubs.bottom},
                            {hubs.right, hubs.bottom}};
    Ring ring;
    for (int i = 0; i < std::ssize(ring); ++i) {
      const int corner = i / points_per_corner;
      // Each corner covers a quarter turn in six steps: point 10 is corner 1, step 3, so 1.5
      // quarters. Points 6 and 7 share an angle, and a straight side runs between them.
      const double quarters = corner + double(i % points_per_corner) / (points_per_corner - 1);
      const Vec2 at = corners[corner] + unit_vector(quarters * direction::up) * bend;
      // Points outside the box take the end colours.
      const Colour colour =
          mix(shade.top, shade.bottom, std::clamp((at.y - box.top) / box.height(), 0.0, 1.0));
      ring[i] = {at, clear ? colour.faded(0) : colour};
    }
    return ring;
  }
  Ring solid(double inset) const { return ring(inset, false); }
  Ring clear(double inset) const { return ring(inset, true); }
};

void fill_between(Canvas& canvas, const Ring& outer, const Ring& inner) {
  for (std::size_t i = 0; i < outer.size(); ++i) {
    const std::size_t next = (i + 1) % outer.size();
    canvas.triangle(outer[i], outer[next], inner[next], Blend::normal);
    canvas.triangle(outer[i], inner[next], inner[i], Blend::normal);
  }
}

bool is_empty(const Box& box) { return box.width() <= 0 || box.height() <= 0; }

Box filled_part(Box box, double share, Edge from) {
  // The far side moves: at a share of 0.25, a box from 10 to 50 ends at 20 when filled from the
  // left.
  switch (from) {
    case Edge::left: box.right = box.left + box.width() * share; break;
    case Edge::right: box.left = box.right - box.width() * share; break;
    case Edge::top: box.bottom = box.top + box.height() * share; break;
    case Edge::bottom: box.top = box.bottom - box.height() * share; break;
  }
  return box;
}

}  // namespace

void fill_rectangle(Canvas& canvas, const Box& box, Shade shade, Blend blend) {
  const Vertex top_left{{box.left, box.top}, shade.top};
  const Vertex bottom_right{{box.right, box.bottom}, shade.bottom};
  canvas.triangle(top_left, {{box.right, box.top}, shade.top}, bottom_right, blend);
  canvas.triangle(top_left, bottom_right, {{box.left, box.bottom}, shade.bottom}, blend);
}

void fill_rounded(Canvas& canvas, const Box& box, double radius, Shade shade) {
  if (is_empty(box)) return;
  const Rounded shape{box, radius, shade};
  const Ring body = shape.solid(feather);
  // A fan from one point covers the body because the ring is convex.
  for (std::size_t i = 1; i + 1 < body.size(); ++i) {
    canvas.triangle(body[0], body[i], body[i + 1], Blend::normal);
  }
  fill_between(canvas, shape.clear(-feather), body);
}

void outline_rounded(Canvas& canvas, const Box& box, double radius, double thickness, Shade shade) {
  if (is_empty(box)) return;
  const Rounded shape{box, radius, shade};
  const Ring outer = shape.solid(feather);
  // A thickness of 3 is solid from 0.5 to 2.5 and fades out by 3.5. At 1 both rings lie at 0.5,
  // and only the fades show.
  const Ring inner = shape.solid(std::max(feather, thickness - feather));
  fill_between(canvas, shape.clear(-feather), outer);
  fill_between(canvas, outer, inner);
  fill_between(canvas, inner, shape.clear(thickness + feather));
}

void draw_bar(Canvas& canvas, const Box& box, double percent, const BarStyle& style) {
  if (style.background) fill_rectangle(canvas, box, *style.background);
  const double share = std::clamp(percent / 100, 0.0, 1.0);
  if (share > 0) fill_rectangle(canvas, filled_part(box, share, style.from), style.fill);
  if (style.border) outline_rounded(canvas, box, 0, 1, colours::black);
}

}  // namespace grimbolt
