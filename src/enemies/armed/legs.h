#pragma once

#include "enemies/enemy.h"

namespace grimbolt {

/// The legs of a soldier or of the boss. They keep under the body and in step with it, just behind
/// it, and go when it goes.
class Legs final : public Entity {
 public:
  Legs(Kind kind, SpriteId picture, Enemy& body) : Entity(kind), picture_(picture), body_(body) {}

 private:
  void on_create() override;
  void on_end_step() override;
  void draw(Canvas& canvas) const override;

  void follow();

  SpriteId picture_;
  Ref<Enemy> body_;
};

}  // namespace grimbolt
