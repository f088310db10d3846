#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// Throws the sparks of a projectile that ends on a strip of the building: down from a ceiling
/// (`zemin_taban`), or up from somewhere across the walkway (`zemin_yol`) or its lip.
void spark_off(Kind strip, const LevelEntity& projectile, Random& random);

}  // namespace grimbolt
