#pragma once

#include <memory>
#include <string_view>

#include "runtime/core/colour.h"
#include "runtime/core/geometry.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// How what is drawn meets what is already there.
enum class Blend {
  normal,
  opaque,    ///< Replaces it, whatever the transparency: for shapes, not for cut-outs.
  add,       ///< Brightens it.
  multiply,  ///< Darkens it: white leaves it as it is.
  screen,    ///< Brightens it towards white by the drawn colour's share.
};

/// Where and how one frame of a sprite is drawn.
struct Pose {
  Vec2 at;
  int frame = 0;     ///< Wraps round the sprite's frame count.
  Vec2 scale{1, 1};  ///< A negative x mirrors.
  double angle = 0;  ///< Counter-clockwise, applied after the scale.
  double opacity = 1;
  Colour tint = colours::white;
  Blend blend = Blend::normal;
};

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
  FontId font;
  Colour colour = colours::white;
  Align align = Align::left;
  VerticalAlign vertical = VerticalAlign::top;
  Colour outline = colours::transparent;  ///< Drawn round the letters, as wide as the font says.
  double wrap_width = 0;  ///< Lines break between words to stay within this; 0 for only at '\n'.
};

struct Vertex {
  Vec2 at;
  Colour colour;
};

/// A picture of the view's size that can be drawn into. The device may drop it at any time.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual bool lost() const = 0;
};

/// What the game draws on, in view units.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void sprite(SpriteId sprite, const Pose& pose) = 0;
  virtual void text(std::string_view utf8, Vec2 at, const TextStyle& style) = 0;
  virtual Vec2 text_size(std::string_view utf8, const TextStyle& style) = 0;
  /// The colour runs evenly between the corners. Every other shape is made of these (shapes.h).
  virtual void triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend blend) = 0;

  /// A new, transparent target with that many pixels to a unit; null if the device has none to
  /// give. It must not outlive the canvas.
  virtual std::unique_ptr<RenderTarget> create_target(double density) = 0;
  /// Sends all further drawing to the target, or back to the view if it is null.
  virtual void draw_into(RenderTarget* target) = 0;
  /// Lays a target over the whole view.
  virtual void overlay(const RenderTarget& target, Blend blend) = 0;
};

}  // namespace grimbolt
