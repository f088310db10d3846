#pragma once

namespace grimbolt {

class KindList;

/// Adds the pieces of the building that scene files name.
void add_world_kinds(KindList& list);

}  // namespace grimbolt
