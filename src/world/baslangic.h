#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// The countdown that opens a level: a picture and a sound each second. The hero waits for it.
class Baslangic final : public LevelEntity {
 public:
  Baslangic() : LevelEntity(kinds::baslangic) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

  int ses_ = 0;  ///< The picture whose sound comes next.
};

}  // namespace grimbolt
