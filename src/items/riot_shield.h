#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The riot shield that the hero pushes before him while its item is in use. It stops any number of
/// bullets and axes before they can reach him; rocks and rockets burst on it by themselves.
class ItemPlayerSwat1 final : public LevelEntity {
 public:
  ItemPlayerSwat1() : LevelEntity(kinds::item_player_swat_1) {}

 private:
  void on_create() override;
  void on_step() override;

  void follow_hero();
  void stop(Entity& projectile);

  Ref<> skid_;  ///< The lower part, which is only a picture.
};

}  // namespace grimbolt
