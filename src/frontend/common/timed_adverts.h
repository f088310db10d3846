#pragma once

#include "runtime/core/geometry.h"
#include "runtime/scene/timers.h"

namespace grimbolt {

struct Notice;

/// Where the map pages and the tutorial show their banner.
inline constexpr Vec2 top_banner_place{11.0 / 64, 0};

/// A member of the entity that owns a screen's banner. It adds the banner a second after `start`,
/// and puts it in its place again once it has loaded. The control that leaves the screen removes
/// it.
class TimedBanner {
 public:
  /// The place is given in shares of the display's width and height.
  TimedBanner(Entity& owner, Vec2 place);

  /// From the owner's `on_create`.
  void start();
  /// From the owner's `on_notice`.
  void take(const Notice& notice) const;

 private:
  void add() const;

  Entity& owner_;
  Vec2 place_;
  Vec2 pixels_;
  Timer delay_;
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
