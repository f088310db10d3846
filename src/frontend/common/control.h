#pragma once

#include "runtime/scene/entity.h"
#include "runtime/scene/timers.h"

namespace grimbolt {

/// Something on a screen that the player taps. Its sprite is its look and its tap area, and
/// darkens when it is pressed.
///
/// No control takes a tap once the scene has been asked to end, so two fingers in one step cannot
/// leave it twice.
class Control : public Entity {
 public:
  Control(Kind kind, SpriteId sprite, int number = 0) : Entity(kind, number), look_(sprite) {}

 protected:
  /// Shows the sprite, standing still. An override calls this first.
  void on_create() override;
  void draw(Canvas& canvas) const override;

  virtual bool takes_tap() const { return true; }
  /// Whether a tap that it takes is heard.
  virtual bool clicks() const { return true; }
  /// What a tap does.
  virtual void act() = 0;

 private:
  void on_tap() final;

  SpriteId look_;
  Gate risen_{*this};  ///< Closed for a moment by a tap.
};

}  // namespace grimbolt
