#pragma once

#include "bake/art/packing.h"
#include "bake/art/sprite_sources.h"

namespace grimbolt::art {

/// Walks a sprite's tree of layers and gives the quads of one frame, from back to front. A sprite
/// and a template are layers themselves. docs/sprites.md tells what each key means.
class LayerPainter {
 public:
  LayerPainter(const SpriteSources& sources, const PartQuads& parts)
      : sources_(sources), parts_(parts) {}

  Quads paint(const SpriteSource& sprite, double frame) const;
  int frame_count(const SpriteSource& sprite) const;
  /// A key of the sprite itself or else of the template that it uses, with the context to read it
  /// in; null if neither has it.
  std::pair<const Value*, Context> setting(const SpriteSource& sprite, std::string_view key) const;

 private:
  Quads paint_any(const Value& written, const Context& outer) const;
  Quads paint_copies(const Value& layer, const Context& outer) const;
  Quads paint_layer(const Value& layer, const Context& outer) const;
  Quads paint_contents(const Value& layer, const Context& context) const;
  Quads paint_part(const Value& name, const Context& context) const;
  Quads paint_limb(const Value& layer, const Context& context) const;

  const SpriteSources& sources_;
  const PartQuads& parts_;
  mutable int depth_ = 0;  ///< Of the layer being painted, to catch one that contains itself.
};

}  // namespace grimbolt::art
