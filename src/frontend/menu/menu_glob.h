#pragma once

#include "frontend/common/timed_adverts.h"
#include "runtime/scene/entity.h"

namespace grimbolt {

/// The main menu's controller. At every visit it reads the save file, credits the potions for the
/// time since it was written, brings the music up and waits for an interstitial. It is spawned
/// first, since all the controls show what it has read.
class MenuGlob final : public Entity {
 public:
  MenuGlob();

 private:
  void on_create() override;

  InterstitialWatch interstitial_;
};

}  // namespace grimbolt
