#pragma once

// Checks of what a game paints, pixel by pixel, on the canvas that the tools use. A test program
// that includes this links `platform`.

#include <algorithm>
#include <cmath>

#include "runtime/graphics/shapes.h"
#include "runtime/platform/snapshot.h"
#include "support/test_game.h"

namespace grimbolt {

/// The mean colour of a small patch of a picture, so that a check does not hang on one pixel of
/// an outline.
struct Patch {
  double red = 0;
  double green = 0;
  double blue = 0;

  double brightness() const { return (red + green + blue) / 3; }
  /// How far the colour is from grey, from 0 to 1.
  double saturation() const {
    const double most = std::max({red, green, blue});
    const double least = std::min({red, green, blue});
    return most > 0 ? (most - least) / most : 0;
  }
};

/// How far apart two colours are: the mean of the channels' differences, from 0 to 255.
inline double difference(const Patch& a, const Patch& b) {
  return (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue)) / 3;
}

/// The mean colour of the square of that size round a point.
inline Patch patch_of(const Image& shown, Vec2 centre, int size = 7) {
  Patch mean;
  const int left = static_cast<int>(centre.x) - size / 2;
  const int top = static_cast<int>(centre.y) - size / 2;
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      const Colour& pixel = shown.at(x, y);
      mean.red += pixel.red;
      mean.green += pixel.green;
      mean.blue += pixel.blue;
    }
  }
  const double count = size * size;
  return {mean.red / count, mean.green / count, mean.blue / count};
}

/// A test game with a camera on it, which paints it as a window of 1280 by 720 would show it.
class Filmed : public TestGame {
 public:
  explicit Filmed(std::uint64_t seed = 1) : TestGame(seed) {}

  /// What the game shows now.
  const Image& picture() {
    fill_rectangle(camera().canvas(), view, colours::black, Blend::opaque);
    game.draw(camera().canvas());
    return camera().picture();
  }

  Patch patch(Vec2 centre, int size = 7) { return patch_of(picture(), centre, size); }

 private:
  /// One for all games, so that it outlives the layers that they keep in it.
  static Snapshot& camera() {
    static Snapshot shared(BAKED_ASSETS);
    return shared;
  }
};

}  // namespace grimbolt
