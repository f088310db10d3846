#pragma once

#include "runtime/scene/entity.h"

namespace grimbolt {

/// Where the map pages and the tutorial show their banner.
inline constexpr Vec2 top_banner_place{11.0 / 64, 0};

/// A screen's banner. It is added a second after the screen opens, and put in its place again once
/// it has loaded. The control that leaves the screen removes it.
class TimedBanner final : public Entity {
 public:
  /// The place is given in shares of the display's width and height.
  explicit TimedBanner(Vec2 place) : Entity(Kind("banner")), place_(place) {}

 private:
  void on_create() override;
  void on_notice(const Notice& notice) override;
  void add() const;

  Vec2 place_;
  Vec2 pixels_;
  Timer delay_{*this, [this] { add(); }};
};

/// A member of an entity that asks for the interstitial at a fixed interval, until one is ready and
/// has been shown.
class InterstitialWatch {
 public:
  InterstitialWatch(Entity& owner, int interval);

  /// From the owner's `on_create`.
  void start() { timer_.set(interval_); }

 private:
  void show_if_ready();

  Entity& owner_;
  int interval_;
  Timer timer_;
};

}  // namespace grimbolt
