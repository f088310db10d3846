#pragma once

#include <memory>
#include <span>

#include "runtime/core/colour.h"

namespace grimbolt {

/// A picture that a device holds. It must not outlive that device.
class Texture {
 public:
  virtual ~Texture() = default;
  /// Fills whole rows, from row `top` on.
  virtual void write(int top, std::span<const Colour> rows) = 0;
};

inline constexpr std::size_t corners_in_triangle = 3;

struct Corner {
  float x = 0;  ///< In pixels.
  float y = 0;
  Colour colour;
  float u = 0;  ///< In shares of the texture's size.
  float v = 0;
};

/// How what is drawn joins what lies behind it.
enum class Mixing {
  over,
  over_layer,  ///< For a target, whose colours are already multiplied by their opacity.
  replace,
  add,
  multiply,  ///< Expects such colours too.
};

/// Something that fills triangles: the graphics card behind the window, or plain memory.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::unique_ptr<Texture> create_texture(int width, int height) = 0;
  /// A transparent texture that can be drawn into; null if the device has none to give.
  virtual std::unique_ptr<Texture> create_target(int width, int height) = 0;
  /// Null for the device's own picture.
  virtual void draw_into(Texture* target) = 0;
  /// Three corners to a triangle. Without a texture only their colours are drawn.
  virtual void draw(std::span<const Corner> corners, const Texture* texture, Mixing mixing) = 0;
};

}  // namespace grimbolt
