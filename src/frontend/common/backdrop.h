#pragma once

#include "runtime/scene/entity.h"

namespace grimbolt {

/// A picture that fills the view behind everything else on a screen. Its origin is the view's top
/// left corner.
class Backdrop : public Entity {
 public:
  Backdrop(Kind kind, SpriteId picture) : Entity(kind), picture_(picture) {}

 private:
  void on_create() final {
    constexpr int behind_everything = 100;
    set_sprite(picture_);
    depth = behind_everything;
  }

  SpriteId picture_;
};

}  // namespace grimbolt
