/*
 * Lets a canvas draw into memory and hands the result over or writes it out as a PNG. Both ways go
 * through `picture`, which ends the canvas's picture before the pixels are read.
 */
#include "runtime/platform/snapshot.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace grimbolt {

// Part pixels round up: 101 units at zoom 1.5 take 152 pixels.
Snapshot::Snapshot(const std::string& asset_folder, double zoom, Vec2 size)
    : device_(int(std::ceil(size.x * zoom)), int(std::ceil(size.y * zoom))),
      canvas_(device_, asset_folder) {
  canvas_.set_density(zoom);
}

const Image& Snapshot::picture() {
  canvas_.end_picture();
  return device_.picture();
}

void Snapshot::save_png(const std::string& path) {
  Image image = picture();
  for (Colour& pixel : image.pixels) pixel.alpha = Colour::full;  // As a screen shows it.
  // The surface borrows the copy's pixels, so `image` must outlast it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      image.pixels.data(), image.width, image.height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
      image.width * int{sizeof(Colour)}, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(path + ": cannot be written: " + SDL_GetError());
}

}  // namespace grimbolt
