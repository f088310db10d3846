#pragma once

#include <gmock/gmock.h>

#include "bake/art/bake.h"
#include "runtime/graphics/shapes.h"
#include "runtime/graphics/sprite_book.h"
#include "runtime/platform/null_device.h"
#include "runtime/platform/snapshot.h"
#include "support/scratch_folder.h"

namespace grimbolt {

/// Bakes a test's own parts and sprites, and shows what came of them.
class Studio {
 public:
  /// The part `dot` is a white square, two units wide, round its pivot.
  static constexpr const char* dot =
      R"(<g id="dot" data-tile="true"><rect x="-1" y="-1" width="2" height="2" fill="#fff"/></g>)";

  /// The parts begin on line 2 of `parts.svg`, the sprites on line 1 of `sprites.toml`.
  void bake(const std::string& parts, const std::string& sprites) {
    folder_.write("art/parts.svg", "<svg>\n" + parts + "</svg>");
    folder_.write("sprites/sprites.toml", sprites);
    folder_.write("fonts.toml", "");
    art::bake({.sources = path(), .baked = path(), .cache = path() + "/cache"});
  }

  std::string path() const { return folder_.path(); }
  SpriteBook book() const { return SpriteBook::load(path()); }

  /// The sprite `s` in a picture of 40 by 40.
  Image draw(const Pose& pose, Colour ground = colours::black) const {
    Snapshot shot(path(), 1, {40, 40});
    fill_rectangle(shot.canvas(), view, ground);
    shot.canvas().sprite(SpriteId("s"), pose);
    return shot.picture();
  }

  /// The middle of each part that the sprite `s` draws in that frame.
  std::vector<Vec2> places(int frame) const {
    NullDevice device;
    std::vector<Vec2> places;
    for (const Box& part : Atlas(device, path()).part_bounds(SpriteId("s"), frame)) {
      places.push_back(part.centre());
    }
    return places;
  }

 private:
  ScratchFolder folder_;
};

}  // namespace grimbolt
