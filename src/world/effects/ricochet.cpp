/*
 * Chooses the direction and starting point of the sparks by the kind of strip.
 */
#include "world/effects/ricochet.h"

namespace grimbolt {

void spark_off(Kind strip, const LevelEntity& projectile, Random& random) {
  if (strip == kinds::zemin_taban) {
    return projectile.emit(pt_yer2, impact_sparks, projectile.position);
  }
  constexpr int walkway_half_depth = 11;
  double nearer = random.between(1, walkway_half_depth);
  // On the walkway the offset becomes -11 to 11, never 0; on other strips it stays 1 to 11
  // downward.
  if (strip == kinds::zemin_yol) nearer *= random.pick({-1, 1});
  projectile.emit(pt_yer, impact_sparks, projectile.position + Vec2{0, nearer});
}

}  // namespace grimbolt
