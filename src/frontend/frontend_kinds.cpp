/*
 * Ties the two level-end button classes to their kinds in the given list.
 */
#include "frontend/frontend_kinds.h"

#include "data/kinds.h"
#include "frontend/ending/end_buttons.h"
#include "runtime/scene/kind_list.h"

namespace grimbolt {

void add_frontend_kinds(KindList& list) {
  list.add<Devam>(kinds::devam);
  list.add<Bitti>(kinds::bitti);
}

}  // namespace grimbolt
