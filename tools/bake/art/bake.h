#pragma once

#include <string>

namespace grimbolt::art {

struct Folders {
  std::string sources;  ///< Holds `art/` and `sprites/`.
  std::string baked;
  std::string cache;  ///< Keeps the parts' pictures from one bake to the next.
};

/// Turns the parts and the sprites into the atlas and the list of sprites, and leaves what each
/// family costs in the cache's `pixels.txt`. A fault in a source is thrown as an `AssetError`.
void bake(const Folders& folders);

}  // namespace grimbolt::art
