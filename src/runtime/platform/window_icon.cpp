/*
 * Draws the icon's sprite into a texture with the game's own renderer, reads it back into a
 * surface and gives that to the window. `drawn_icon` returns an empty surface when a step fails,
 * and `show_icon` then leaves the window as it is.
 */
#include "runtime/platform/window_icon.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <span>

namespace grimbolt {
namespace {

/// In pixels, one to each unit of the sprite.
constexpr int icon_side = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What was drawn on clear pixels has its colour weighed by its cover, which the system does not
/// expect of an icon.
void unweigh(SDL_Surface& icon) {
  auto* const pixels = static_cast<SDL_Color*>(icon.pixels);
  for (SDL_Color& pixel : std::span(pixels, std::size_t(icon.w) * icon.h)) {
    // Clear pixels would divide by zero, and opaque ones would not change.
    if (pixel.a == 0 || pixel.a == SDL_ALPHA_OPAQUE) continue;
    // At a cover of 128, a channel of 64 becomes 127. One of 130 would come to 258, which the
    // limit holds at 255 where the cast alone would wrap it to 2.
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = Uint8(std::min(SDL_ALPHA_OPAQUE, *channel * SDL_ALPHA_OPAQUE / pixel.a));
  }
}

Surface drawn_icon(SDL_Renderer* renderer, DeviceCanvas& canvas) {
  Surface icon(nullptr, SDL_FreeSurface);
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, icon_side,
                        icon_side),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) return icon;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  SDL_RenderClear(renderer);
  canvas.set_density(1);
  canvas.sprite("spr_window_icon"_sprite, {});
  canvas.end_picture();

  icon.reset(SDL_CreateRGBSurfaceWithFormat(0, icon_side, icon_side, 32, SDL_PIXELFORMAT_RGBA32));
  // Reads from the current target, so the texture must still be set here.
  if (icon && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, icon->pixels,
                                   icon->pitch) != 0) {
    icon.reset();
  }
  // Runs after a failed read too, or the game's pictures would go on being drawn into the texture.
  SDL_SetRenderTarget(renderer, nullptr);
  return icon;
}

}  // namespace

void show_icon(SDL_Window* window, SDL_Renderer* renderer, DeviceCanvas& canvas) {
  // `unweigh` walks the 32-bit pixels as `SDL_Color`, so the two must be of one size.
  static_assert(sizeof(SDL_Color) == 4);
  const Surface icon = drawn_icon(renderer, canvas);
  if (!icon) return;
  unweigh(*icon);
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace grimbolt
