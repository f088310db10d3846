#pragma once

#include "data/level_id.h"
#include "frontend/common/control.h"
#include "select/is_var.h"

namespace grimbolt {

/// READY. It lights up when all nine slots are filled and a potion is left; a tap then spends the
/// potion and opens the level.
class IsReady final : public Control {
 public:
  IsReady(LevelId level, const IsVar& choice)
      : Control(kinds::is_ready, "spr_is_ready"_sprite), level_(level), choice_(choice) {}

 private:
  void on_step() override { animation.hold(takes_tap() ? 1 : 0); }
  bool takes_tap() const override;
  bool clicks() const override { return false; }
  void act() override;

  LevelId level_;
  const IsVar& choice_;
};

}  // namespace grimbolt
