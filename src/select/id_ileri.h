#pragma once

#include "data/level_id.h"
#include "frontend/common/control.h"

namespace grimbolt {

/// The arrow that leads on from a new item (ileri: forward), to the choice of items or straight
/// into the level. The jingle has left the music silent or at full gain, and a level starts with it
/// turned down like any other.
class IdIleri final : public Control {
 public:
  explicit IdIleri(LevelId level);

 private:
  void act() override;

  LevelId level_;
};

}  // namespace grimbolt
