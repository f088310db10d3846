#pragma once

#include "data/level_id.h"
#include "frontend/common/control.h"
#include "frontend/common/timed_adverts.h"

namespace grimbolt {

/// The one control of a level-end panel. It leaves the level when it is tapped, or by itself after
/// half a minute. The level's record draws the panel, and the HUD the label.
class EndButton : public Control {
 public:
  using Control::Control;

 protected:
  void on_create() override;
  LevelId level() const;

 private:
  Timer patience_{*this, [this] { act(); }};
};

/// The level-complete button. It shows the interstitial; on leaving it unlocks the next level, if
/// that was still locked, and opens its map page.
class Devam final : public EndButton {
 public:
  Devam();

 private:
  void on_create() override;
  void act() override;

  InterstitialWatch interstitial_;
  int purse_ = 0;  ///< At the level's end, before the score's count-up drains it.
};

/// The level-failed button. It shows a banner, records nothing, and goes back to the map.
class Bitti final : public EndButton {
 public:
  Bitti();

 private:
  void on_create() override;
  void act() override;
  void add_banner() const;

  Timer banner_delay_{*this, [this] { add_banner(); }};
};

}  // namespace grimbolt
