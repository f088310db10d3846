#pragma once

// Places and shapes, in view units. y grows downward; directions are degrees, counter-clockwise,
// with 0 to the right.

namespace grimbolt {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
};

/// A rectangle along the axes. Two boxes that only share an edge do not overlap.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
            centre.y + size.y / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr Box moved(Vec2 by) const {
    return {left + by.x, top + by.y, right + by.x, bottom + by.y};
  }
  constexpr Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  /// The least box that holds both.
  constexpr Box joined(const Box& other) const {
    return {left < other.left ? left : other.left, top < other.top ? top : other.top,
            right > other.right ? right : other.right,
            bottom > other.bottom ? bottom : other.bottom};
  }
  constexpr Box mirrored() const { return {-right, top, -left, bottom}; }

  constexpr bool contains(Vec2 point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr bool operator==(const Box&) const = default;
};

/// What the player sees, and the area of every scene.
inline constexpr Box view{.right = 1280, .bottom = 720};

namespace direction {
inline constexpr double right = 0;
inline constexpr double up = 90;
inline constexpr double left = 180;
inline constexpr double down = 270;
}  // namespace direction

/// The way a figure looks. All art is drawn facing right and mirrored to face left.
enum class Facing { left, right };

/// The sign of x in front of a figure.
constexpr double forward(Facing facing) { return facing == Facing::left ? -1 : 1; }
constexpr Facing opposite(Facing facing) {
  return facing == Facing::left ? Facing::right : Facing::left;
}
constexpr double direction_of(Facing facing) {
  return facing == Facing::left ? direction::left : direction::right;
}

/// The same direction, held in [0, 360).
double normalised_degrees(double degrees);
/// A step of length 1 in that direction; exact along the axes.
Vec2 unit_vector(double degrees);
double direction_of(Vec2 vector);
double length(Vec2 vector);

/// Distances are measured from the nearest edge, and are 0 on or inside the box.
double distance(const Box& box, Vec2 point);
double distance(const Box& box, const Box& other);

}  // namespace grimbolt
