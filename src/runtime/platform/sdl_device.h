#pragma once

#include "runtime/platform/device.h"

struct SDL_Renderer;

namespace grimbolt {

/// Draws with an SDL renderer, which must outlive it.
class SdlDevice final : public Device {
 public:
  explicit SdlDevice(SDL_Renderer* renderer);

  /// Throws a `std::runtime_error` if the renderer has no room for it.
  std::unique_ptr<Texture> create_texture(int width, int height) override;
  std::unique_ptr<Texture> create_target(int width, int height) override;
  void draw_into(Texture* target) override;
  void draw(std::span<const Corner> corners, const Texture* texture, Mixing mixing) override;

 private:
  SDL_Renderer* renderer_;
  bool in_software_;
};

}  // namespace grimbolt
