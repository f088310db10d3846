#pragma once

#include "runtime/scene/kind_list.h"

namespace grimbolt {

/// Adds the boss, whom every layout places.
void add_boss_kinds(KindList& list);

}  // namespace grimbolt
