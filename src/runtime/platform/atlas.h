#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/core/affine.h"
#include "runtime/core/name.h"
#include "runtime/platform/atlas_format.h"
#include "runtime/platform/device.h"

namespace grimbolt {

/// The baked pictures, loaded onto a device, and the quads that make each frame of each sprite.
class Atlas {
 public:
  using Quad = atlas_format::Quad;

  /// Throws an `AssetError` if the file is missing or damaged.
  Atlas(Device& device, const std::string& asset_folder);

  /// The frame wraps round the sprite's count. Throws an `AssetError` for an unknown sprite.
  std::span<const atlas_format::Use> uses(SpriteId sprite, int frame) const;
  const Quad& quad(atlas_format::Use use) const { return quads_[use]; }
  const Texture& page(const Quad& quad) const { return *pages_[quad.page]; }

  /// The box round each part that the frame shows, measured from the sprite's origin.
  std::vector<Box> part_bounds(SpriteId sprite, int frame) const;

  /// Takes the unit square to where the quad lies round its sprite's origin.
  static Affine place_of(const Quad& quad) {
    return {
        {quad.across.x, quad.across.y}, {quad.down.x, quad.down.y}, {quad.corner.x, quad.corner.y}};
  }

 private:
  std::vector<std::unique_ptr<Texture>> pages_;
  std::unordered_map<std::uint64_t, atlas_format::Run> sprites_;
  std::vector<atlas_format::Run> frames_;
  std::vector<atlas_format::Use> uses_;
  std::vector<Quad> quads_;
};

}  // namespace grimbolt
