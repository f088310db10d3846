#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The life and armour bars. Its picture is the whole band along the top of the view: the item
/// buttons stand in its slots and the purse is written on its coin.
class HealtShieldBar final : public LevelEntity {
 public:
  static constexpr Kind own_kind{"healt_shield_bar"};

  HealtShieldBar() : LevelEntity(own_kind) {}

 private:
  void on_create() override;
  void draw(Canvas& canvas) const override;
};

}  // namespace grimbolt
