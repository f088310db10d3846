#pragma once

#include "frontend/common/timed_adverts.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

/// Gives the screen that it is spawned into a timed banner.
class ScreenBanner final : public Entity {
 public:
  /// The place is given in shares of the display's width and height.
  explicit ScreenBanner(Vec2 place) : Entity(Kind("banner")), banner_(*this, place) {}

 private:
  void on_create() override { banner_.start(); }
  void on_notice(const Notice& notice) override { banner_.take(notice); }

  TimedBanner banner_;
};

}  // namespace grimbolt
