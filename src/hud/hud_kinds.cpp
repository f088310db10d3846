/*
 * Registers `Skor` under its kind in the given list.
 */
#include "hud/hud_kinds.h"

#include "hud/skor.h"
#include "runtime/scene/kind_list.h"

namespace grimbolt {

void add_hud_kinds(KindList& list) { list.add<Skor>(kinds::skor); }

}  // namespace grimbolt
