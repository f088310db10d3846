#pragma once

#include "world/tap_target.h"

namespace grimbolt {

/// An electric floor trap. It sparks under the hero, or by itself once the electric item has armed
/// it; whoever stands on it takes the damage in a handler of his own.
class OdaKor final : public TapTarget {
 public:
  OdaKor();

  bool elek = false;  ///< It sparks.

 private:
  void on_create() override;
  void on_tap() override;
  void on_step() override;
  /// The electric item's pick is left over when its use ends unused, and then a tap does nothing.
  bool awaits_tap() const override {
    return degisken().kor || (degisken().elec_active && degisken().elec_click);
  }

  void spark();
  void vanish();

  bool aktif_ = false;  ///< The electric item has armed it.
  bool konus_ = true;   ///< The hero has yet to remark on it.
  Gate ses_{*this};     ///< Between two sounds.
};

}  // namespace grimbolt
