#pragma once

#include "runtime/platform/device.h"

namespace grimbolt {

/// A device that draws nothing, for running the game's own share of a picture by itself.
class NullDevice final : public Device {
 public:
  std::unique_ptr<Texture> create_texture(int /*width*/, int /*height*/) override {
    return std::make_unique<NullTexture>();
  }
  std::unique_ptr<Texture> create_target(int width, int height) override {
    return create_texture(width, height);
  }
  void draw_into(Texture* /*target*/) override {}
  void draw(std::span<const Corner> /*corners*/, const Texture* /*texture*/,
            Mixing /*mixing*/) override {}

 private:
  struct NullTexture final : Texture {
    void write(int /*top*/, std::span<const Colour> /*rows*/) override {}
  };
};

}  // namespace grimbolt
