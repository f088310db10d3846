#pragma once

#include "world/tap_target.h"

namespace grimbolt {

/// The lamp of a battle zone; the enemies under it aim better. The player may put it out with the
/// lamp item, and it goes out by itself when the lift takes the hero off its floor.
class Lamba final : public TapTarget {
 public:
  explicit Lamba(int zone);

 private:
  void on_create() override;
  void on_tap() override;
  void on_step() override;
  bool awaits_tap() const override { return !degisken().lambatekrar; }

  void go_out();
};

}  // namespace grimbolt
