#pragma once

#include "data/level_id.h"

namespace grimbolt {

/// How many skeletons rise when the hero first touches that zone's trigger. Only the first zone of
/// a storey can have any.
int skeletons_in_ambush(LevelId level, int zone);

}  // namespace grimbolt
