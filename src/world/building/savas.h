#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The unseen trigger of a battle zone: the hero fights while he overlaps it and the zone has
/// enemies. In some levels his first touch also raises skeletons at the far end of the floor.
class Savas final : public LevelEntity {
 public:
  Savas(int zone, double width);

  /// Whether any of the zone's group is left, shown or hidden; in the last zone, the boss.
  bool has_enemies() const;

 private:
  void on_create() override;

  void spring_ambush();

  int nz_ = 0;  ///< How many skeletons lie in wait.
};

}  // namespace grimbolt
