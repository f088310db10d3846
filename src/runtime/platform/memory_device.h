#pragma once

#include "runtime/graphics/image.h"
#include "runtime/platform/device.h"

namespace grimbolt {

/// Fills triangles in memory as a graphics card would, smoothly and between the pixels, for tools
/// and tests that have no display. SDL's own software renderer does neither.
class MemoryDevice final : public Device {
 public:
  /// Its picture starts black.
  MemoryDevice(int width, int height) : picture_(width, height, colours::black) {}

  const Image& picture() const { return picture_; }

  std::unique_ptr<Texture> create_texture(int width, int height) override;
  std::unique_ptr<Texture> create_target(int width, int height) override;
  void draw_into(Texture* target) override;
  void draw(std::span<const Corner> corners, const Texture* texture, Mixing mixing) override;

 private:
  Image picture_;
  Image* target_ = nullptr;
};

}  // namespace grimbolt
