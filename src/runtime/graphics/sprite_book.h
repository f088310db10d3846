#pragma once

#include <string>
#include <vector>

#include "runtime/core/geometry.h"
#include "runtime/core/name.h"
#include "runtime/core/name_map.h"

namespace grimbolt {

/// What the rules need to know of a sprite.
struct Sprite {
  std::string name;
  int frames = 1;
  Box mask;  ///< Around the origin, facing right.
};

/// Every sprite of the game, without its pictures: enough to play without a window.
class SpriteBook {
 public:
  /// Reads the list that the bake left in the asset folder.
  static SpriteBook load(const std::string& asset_folder);

  void add(const Sprite& sprite);

  const Sprite* find(SpriteId id) const { return by_name_.find(id); }
  /// Throws an `AssetError` if there is no such sprite.
  const Sprite& operator[](SpriteId id) const;
  /// In the order in which they were added.
  const std::vector<const Sprite*>& all() const { return in_order_; }

 private:
  NameMap<SpriteId, Sprite> by_name_;
  std::vector<const Sprite*> in_order_;
};

}  // namespace grimbolt
