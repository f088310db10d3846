#pragma once

#include "bake/art/packing.h"
#include "bake/art/sprite_sources.h"

namespace grimbolt::art {

struct BakedSprite {
  std::string name;
  Box mask;
  std::vector<Quads> frames;
};

/// Flattens every frame of every sprite to the quads that draw it.
std::vector<BakedSprite> bake_sprites(const SpriteSources& sources, const PartQuads& parts);

}  // namespace grimbolt::art
