/*
 * Passes triangles to an SDL renderer. Each draw first sets the blend mode, then sends the corners
 * straight on, or by way of a copy on whole pixels if the renderer works in software. Where they
 * land is the renderer's own state, the target last set, so `draw_into` comes before the draws
 * meant for it.
 */
#include "runtime/platform/sdl_device.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace grimbolt {
namespace {

// Owns its SDL texture. SDL frees a renderer's textures along with it, so this must go first. The
// handle is null if SDL could not make it, which the creators below check.
class SdlTexture final : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height)
      : handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height),
                SDL_DestroyTexture),
        width_(width) {
    if (handle_) SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
  }

  SDL_Texture* handle() const { return handle_.get(); }

  void write(int top, std::span<const Colour> rows) override {
    const SDL_Rect area{0, top, width_, static_cast<int>(rows.size()) / width_};
    SDL_UpdateTexture(handle(), &area, rows.data(), width_ * int{sizeof(Colour)});
  }

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle_;
  int width_;
};

SDL_Texture* handle_of(const Texture* texture) {
  return texture ? static_cast<const SdlTexture*>(texture)->handle() : nullptr;
}

SDL_BlendMode mode_of(Mixing mixing) {
  switch (mixing) {
    case Mixing::over: return SDL_BLENDMODE_BLEND;
    case Mixing::over_layer:
      // A layer's colours are already multiplied by their alpha, so they are added as they stand.
      // Half-clear white is held as 0.5; the usual mode would halve it again to 0.25.
      return SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case Mixing::add: return SDL_BLENDMODE_ADD;
    case Mixing::multiply: return SDL_BLENDMODE_MUL;
    case Mixing::replace: break;
  }
  return SDL_BLENDMODE_NONE;
}

// Needs at least one corner. SDL steps through the corners by `stride` from the first one's
// fields, so `x` and `y`, and `u` and `v`, must lie side by side. Without indices, every three
// corners are a triangle.
void send(SDL_Renderer* renderer, std::span<const Corner> corners, const Texture* texture) {
  static_assert(sizeof(Colour) == sizeof(SDL_Color));
  constexpr int stride = sizeof(Corner);
  const Corner& first = corners.front();
  SDL_RenderGeometryRaw(renderer, handle_of(texture), &first.x, stride,
                        reinterpret_cast<const SDL_Color*>(&first.colour), stride, &first.u, stride,
                        static_cast<int>(corners.size()), nullptr, 0, 0);
}

bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The software renderer takes two triangles that make a rectangle for one blit, with two faults:
/// it rounds the place and the size down separately, which opens seams between tiles, and it fills
/// a plain one in the usual blend mode, whichever is set.
void send_to_software(SDL_Renderer* renderer, std::span<const Corner> corners,
                      const Texture* texture, Mixing mixing) {
  std::vector<Corner> on_pixels(corners.begin(), corners.end());
  for (Corner& corner : on_pixels) {
    // Corners shared by two tiles round alike: an edge at 20.6 becomes 21 for both, leaving no
    // seam.
    corner.x = std::round(corner.x);
    corner.y = std::round(corner.y);
  }
  if (texture != nullptr || mixing == Mixing::over) return send(renderer, on_pixels, texture);
  // One triangle to a call, so that the renderer never finds a pair to join into a rectangle.
  for (std::span rest(on_pixels); !rest.empty(); rest = rest.subspan(corners_in_triangle))
    send(renderer, rest.first(corners_in_triangle), nullptr);
}

}  // namespace

SdlDevice::SdlDevice(SDL_Renderer* renderer)
    : renderer_(renderer), in_software_(is_software(renderer)) {}

std::unique_ptr<Texture> SdlDevice::create_texture(int width, int height) {
  auto texture = std::make_unique<SdlTexture>(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture->handle() == nullptr) {
    throw std::runtime_error(std::string("Cannot load the pictures: ") + SDL_GetError());
  }
  return texture;
}

// Gives null on failure, where `create_texture` throws, so callers must check.
std::unique_ptr<Texture> SdlDevice::create_target(int width, int height) {
  auto target = std::make_unique<SdlTexture>(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_Texture* const before = SDL_GetRenderTarget(renderer_);
  if (target->handle() == nullptr || SDL_SetRenderTarget(renderer_, target->handle()) != 0) {
    return nullptr;
  }
  // A new target's contents are undefined, so it is cleared before use, and the target that was
  // set is put back.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, before);
  return target;
}

void SdlDevice::draw_into(Texture* target) { SDL_SetRenderTarget(renderer_, handle_of(target)); }

void SdlDevice::draw(std::span<const Corner> corners, const Texture* texture, Mixing mixing) {
  // SDL keeps the blend mode of plain shapes in the renderer and that of textured ones in the
  // texture.
  if (texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, mode_of(mixing));
  } else if (SDL_SetTextureBlendMode(handle_of(texture), mode_of(mixing)) != 0) {
    // The software renderer has no custom modes; what is half clear comes out a little dark there.
    SDL_SetTextureBlendMode(handle_of(texture), SDL_BLENDMODE_BLEND);
  }
  if (in_software_) return send_to_software(renderer_, corners, texture, mixing);
  send(renderer_, corners, texture);
}

}  // namespace grimbolt
