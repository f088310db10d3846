#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// A door. It opens as the hero walks into it and stays open; a skeleton only pushes through.
class Kapi final : public LevelEntity {
 public:
  Kapi() : LevelEntity(kinds::kapi) {}

  bool acik = false;  ///< It has opened fully, so the dead may lie in it.

 private:
  void on_create() override;
  void on_step() override;

  void creak(int silence);

  Gate ses_{*this};  ///< Between two sounds.
};

}  // namespace grimbolt
