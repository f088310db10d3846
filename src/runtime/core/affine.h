#pragma once

#include <initializer_list>

#include "runtime/core/geometry.h"

namespace grimbolt {

/// Any mixture of moving, turning and scaling, told by where it takes the axes and the origin.
struct Affine {
  Vec2 across{1, 0};
  Vec2 down{0, 1};
  Vec2 origin;

  static constexpr Affine moving(Vec2 by) { return {.origin = by}; }
  static constexpr Affine scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
  /// Counter-clockwise.
  static Affine turning(double degrees) {
    const Vec2 right = unit_vector(degrees);
    return {right, {-right.y, right.x}};
  }
  /// Takes the unit square to the box.
  static constexpr Affine onto(const Box& box) {
    return {{box.width(), 0}, {0, box.height()}, {box.left, box.top}};
  }

  constexpr Vec2 operator()(Vec2 point) const { return origin + along(point); }
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {along(inner.across), along(inner.down), (*this)(inner.origin)};
  }
  /// What becomes of a step, which has no place.
  constexpr Vec2 along(Vec2 step) const { return across * step.x + down * step.y; }

  /// The box round what becomes of the unit square.
  constexpr Box bounds() const {
    Box box = Box::around(origin, {});
    for (const Vec2 side : {across, down}) {
      (side.x < 0 ? box.left : box.right) += side.x;
      (side.y < 0 ? box.top : box.bottom) += side.y;
    }
    return box;
  }
};

}  // namespace grimbolt
