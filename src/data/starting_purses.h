#pragma once

#include "data/level_id.h"

namespace grimbolt {

/// The points that the purse holds when the level begins.
int starting_purse(LevelId level);

}  // namespace grimbolt
