#pragma once

#include "world/level_entity.h"

namespace grimbolt {

/// Throws the sparks of a shot that ends on a strip of the building: down from a ceiling, and up
/// from a little way into a walkway or its lip.
void spark_on(const Entity& strip, const LevelEntity& shot);

}  // namespace grimbolt
