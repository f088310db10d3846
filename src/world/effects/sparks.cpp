/*
 * Sends sparks down from a ceiling, right where the shot ended, and up from any other strip.
 */
#include "world/effects/sparks.h"

namespace grimbolt {

void spark_on(const Entity& strip, const LevelEntity& shot) {
  if (strip.kind() == kinds::zemin_taban) {
    shot.emit(pt_yer2, impact_sparks, shot.position);
    return;
  }
  constexpr int widest_scatter = 11;
  Random& random = shot.scene().context().random;
  double scatter = random.between(1, widest_scatter);
  // Only a walkway scatters both ways; elsewhere the sparks start 1 to 11 pixels lower.
  if (strip.kind() == kinds::zemin_yol) scatter *= random.pick({1, -1});
  shot.emit(pt_yer, impact_sparks, shot.position + Vec2{0, scatter});
}

}  // namespace grimbolt
