/*
 * Declares the function that adds HUD kinds to a list.
 */
#pragma once

namespace grimbolt {

class KindList;

void add_hud_kinds(KindList& list);

}  // namespace grimbolt
