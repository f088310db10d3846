/*
 * Combines tints and cuts placed quads down to a box. A cut takes the same share off the place and
 * off the region, so what remains shows the same pixels in the same spot.
 */
#include "bake/art/quad.h"

#include <algorithm>
#include <cmath>

namespace grimbolt::art {

Tint Tint::operator*(const Tint& other) const {
  return {red * other.red, green * other.green, blue * other.blue, opacity * other.opacity};
}

Colour Tint::colour() const {
  const auto channel = [](double share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * Colour::full));
  };
  return {channel(red), channel(green), channel(blue), channel(opacity)};
}

std::optional<Quad> clipped(const Quad& quad, const Box& box) {
  const auto& [across, down, origin] = quad.place;
  if (!quad.place.bounds().overlaps(box)) return std::nullopt;
  const bool upright = across.y == 0 && down.x == 0;
  const bool on_its_side = across.x == 0 && down.y == 0;
  if (!upright && !on_its_side) return quad;

  // How far along a side the corner lies. If the side runs from 0 to 10 and the box starts at 4,
  // the share is 0.4; the piece then covers 4 to 10, and a region from 100 to 200 shrinks to 140
  // to 200.
  const auto share = [&](Vec2 corner, Vec2 side) {
    const Vec2 way = corner - quad.place.origin;
    return std::clamp(side.x != 0 ? way.x / side.x : way.y / side.y, 0.0, 1.0);
  };
  const Vec2 near{box.left, box.top};
  const Vec2 far{box.right, box.bottom};
  const Affine kept =
      Affine::onto({share(near, across), share(near, down), share(far, across), share(far, down)});
  // On a mirrored quad the far share is below the near one. bounds() puts them in order, and the
  // place goes on doing the mirroring.
  const Affine piece = Affine::onto(kept.bounds());

  Quad result = quad;
  result.place = quad.place * piece;
  result.region.pixels = (Affine::onto(quad.region.pixels) * piece).bounds();
  return result;
}

}  // namespace grimbolt::art
