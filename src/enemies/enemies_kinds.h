#pragma once

#include "runtime/scene/kind_list.h"

namespace grimbolt {

/// Adds every enemy that a layout places or the world wakes.
void add_enemies_kinds(KindList& list);

// Each kind keeps its class to its own file, and offers only this.
void add_soldier(KindList& list);
void add_drone(KindList& list);
void add_zombie(KindList& list);
void add_sheep(KindList& list);
void add_dog(KindList& list);
void add_golem(KindList& list);
void add_guard(KindList& list);
void add_mummy(KindList& list);
void add_skeleton(KindList& list);

}  // namespace grimbolt
