/*
 * Turns each declared sprite into its painted frames and a mask, in the order in which the sources
 * list them. One painter serves all the sprites. The frames are painted before the mask is
 * settled, because a sprite that has none written is measured by its frames.
 */
#include "bake/art/sprite_baker.h"

#include <cmath>

#include "bake/art/layer_painter.h"
#include "runtime/core/asset_error.h"

namespace grimbolt::art {
namespace {

// A width selects the form that is centred on the pivot. The other gives distances from the pivot,
// so back and up change sign: back 3, up 10, front 4 and down 0 give a box from -3, -10 to 4, 0.
Box written_mask(const Value& mask, const Context& context) {
  const auto side = [&](const char* key) { return context.number(mask[key]); };
  if (mask.find("width")) {
    mask.source.allow_only({"width", "height"});
    return Box::around({}, {side("width"), side("height")});
  }
  mask.source.allow_only({"front", "back", "up", "down"});
  return {-side("back"), -side("up"), side("front"), side("down")};
}

/// In whole units, without the clear edge that the parts have round them.
Box picture_bounds(const std::vector<Quads>& frames) {
  std::optional<Box> all;
  for (const Quads& frame : frames) {
    // The first quad is joined with itself; starting from an empty box would draw the origin into
    // the bounds.
    for (const Quad& quad : frame)
      all = quad.place.bounds().joined(all.value_or(quad.place.bounds()));
  }
  const Box box = all.value_or(Box{});
  // Rounds inwards: at a scale of 2 the clear edge is half a unit wide, so -8.5 to 8.5 becomes -8
  // to 8.
  return {std::ceil(box.left), std::ceil(box.top), std::floor(box.right), std::floor(box.bottom)};
}

BakedSprite bake_sprite(const SpriteSource& source, const LayerPainter& painter) {
  BakedSprite sprite{.name = source.name};
  const int frames = painter.frame_count(source);
  for (int frame = 0; frame < frames; ++frame)
    sprite.frames.push_back(painter.paint(source, frame));
  if (const auto [written, outer] = painter.setting(source, "mask"); written) {
    const auto [mask, context] = outer.resolve(*written);
    sprite.mask = written_mask(mask, context);
  } else {
    sprite.mask = picture_bounds(sprite.frames);
  }
  return sprite;
}

}  // namespace

std::vector<BakedSprite> bake_sprites(const SpriteSources& sources, const PartQuads& parts) {
  const LayerPainter painter(sources, parts);
  std::vector<BakedSprite> sprites;
  for (const SpriteSource& source : sources.sprites()) {
    try {
      sprites.push_back(bake_sprite(source, painter));
    } catch (const AssetError& error) {
      // The line may lie in a template that many sprites share.
      throw AssetError(error.what(), "in " + source.name);
    }
  }
  return sprites;
}

}  // namespace grimbolt::art
