#pragma once

#include <string>

#include "world/level_entity.h"

namespace grimbolt {

/// The name of the sprite that takes the place of one of the first tile theme in that level.
std::string themed(SpriteId picture, LevelId level);

/// A piece of the building that never changes. Others may test for contact with it.
class Scenery : public LevelEntity {
 public:
  Scenery(Kind kind, SpriteId picture, int its_depth) : LevelEntity(kind), picture_(picture) {
    depth = its_depth;
  }

 protected:
  void on_create() override;

  SpriteId picture_;
};

/// Scenery whose picture follows the level's tile theme, and may have a frame for each storey.
class ThemedScenery : public Scenery {
 public:
  /// `picture` is that of the first theme.
  using Scenery::Scenery;

 protected:
  void on_create() override;
};

/// `zemin_taban`: the underside of a slab. The one that closes the top storey is not seen.
class ZeminTaban final : public Scenery {
 public:
  ZeminTaban() : Scenery(kinds::zemin_taban, "spr_zemin_taban"_sprite, depths::strip) {}

 private:
  void on_create() override;
};

/// A window, whose style changes every few chapters. Its views move on one place with each level.
class Pencere1 final : public Scenery {
 public:
  static constexpr Kind own_kind{"pencere1"};

  Pencere1() : Scenery(own_kind, {}, depths::window) {}

 private:
  void on_create() override;
};

}  // namespace grimbolt
