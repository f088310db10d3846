/*
 * Lays a road of slabs along a smooth curve through the page's stops and draws it over the
 * landscape. The slabs are worked out once, on creation, and draw() only reads them, so progress
 * made later does not change which are travelled.
 */
#include "frontend/map/map_landscape.h"

#include <algorithm>
#include <cmath>

#include "data/game_state.h"
#include "frontend/common/look.h"

namespace grimbolt {
namespace {

constexpr double slab_spacing = 7;
constexpr std::size_t slabs_per_dot = 2;
constexpr Vec2 verge_scale{1.22, 1.22};
constexpr Vec2 verge_drop{0, 1};
constexpr double verge_darkness = 0.68;

/// A point of the smooth curve that runs from `b` to `c`, coming from `a` and going on to `d`.
Vec2 catmull_rom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
  // The curve gives `b` at t 0 and `c` at t 1, so it passes through the stops themselves.
  const Vec2 square = a * 2 - b * 5 + c * 4 - d;
  const Vec2 cube = (b - c) * 3 + d - a;
  return b + (c - a + (square + cube * t) * t) * (t / 2);
}

}  // namespace

void MapLandscape::on_create() {
  set_sprite(page_.landscape);
  lay_road();
}

void MapLandscape::lay_road() {
  std::vector<Vec2> route{{view.left, previous_arrow_place.y}};
  route.insert(route.end(), page_.stops.begin(), page_.stops.end());
  if (page_.last_level() < level_count) route.push_back({view.right, next_arrow_place.y});

  const int legs = static_cast<int>(route.size()) - 1;
  // The first and last legs lack a neighbour on one side; clamping repeats the end point instead.
  const auto point = [&](int index) { return route[std::clamp(index, 0, legs)]; };
  for (int leg = 0; leg < legs; ++leg) {
    // Leg 0 leads to the page's first level: if that is 10, leg 2 counts as travelled once level
    // 12 is unlocked.
    const bool travelled = game().globals.level >= page_.first_level + leg;
    // A leg of 100 gets 14 slabs. The count stays a double so that `slab / slabs` is a fraction;
    // it stops short of 1, as the next leg begins with that stop.
    const double slabs = std::round(length(point(leg + 1) - point(leg)) / slab_spacing);
    for (int slab = 0; slab < slabs; ++slab) {
      const Vec2 at =
          catmull_rom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), slab / slabs);
      road_.push_back({.at = at, .travelled = travelled});
    }
  }
}

void MapLandscape::draw(Canvas& canvas) const {
  Entity::draw(canvas);

  const SpriteId disc = "spr_map_road"_sprite;
  const Colour verge = mix(page_.road, look::ink, verge_darkness);
  // All the verges go down before any road, or a verge would cover the slab next to it.
  for (const Slab& slab : road_) {
    canvas.sprite(disc, {.at = slab.at + verge_drop, .scale = verge_scale, .tint = verge});
  }
  for (const Slab& slab : road_) canvas.sprite(disc, {.at = slab.at, .tint = page_.road});
  for (std::size_t index = 0; index < road_.size(); index += slabs_per_dot) {
    const Slab& slab = road_[index];
    if (slab.travelled) canvas.sprite("spr_map_road_dot"_sprite, {.at = slab.at});
  }
}

}  // namespace grimbolt
