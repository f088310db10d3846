#pragma once

namespace grimbolt {

class KindList;

/// The item buttons, under the names that scene files give them, and the explosives.
void add_items_kinds(KindList& list);

}  // namespace grimbolt
