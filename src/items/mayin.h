#pragma once

#include <cstddef>

#include "world/effects/burst.h"
#include "world/tap_target.h"

namespace grimbolt {

/// A floor mine. It beeps while the hero is near and goes off under him; once the player has armed
/// it, it blinks faster and goes off under the enemies of the battle zones as well.
class Mayin final : public TapTarget {
 public:
  Mayin();

  bool armed() const { return hizlan_; }

 private:
  void on_create() override;
  void on_tap() override;
  void on_step() override;
  bool awaits_tap() const override { return degisken().mayin_aktif_etme; }

  void go_off();

  bool hizlan_ = false;  ///< "Speed up": it is armed.
  Gate ses_{*this};      ///< Between two beeps.
};

/// A mine going off: four warning beeps, then the explosion. Its victims time their damage by its
/// frame.
class MayinPatlama final : public Burst {
 public:
  MayinPatlama();

 private:
  void on_step() override;

  std::size_t ses_ = 0;  ///< How many of its sounds it has made.
};

}  // namespace grimbolt
