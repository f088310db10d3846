/*
 * Helpers for enemy fire; a lamp counts as light only while its own zone is being fought.
 */
#include "enemies/aim.h"

namespace grimbolt {

bool fight_is_lit(const LevelEntity& shooter, int last_zone) {
  for (int zone = 1; zone <= last_zone; ++zone) {
    if (shooter.degisken().savas(zone) && shooter.scene().exists(kinds::lamba, zone)) return true;
  }
  return false;
}

void launch(Entity& shot, double speed, double direction) {
  shot.motion.set(speed, direction);
  // Needs the motion set first.
  shot.point_along_motion();
}

}  // namespace grimbolt
