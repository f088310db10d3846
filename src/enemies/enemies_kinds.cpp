/*
 * Runs nine registrars over one list; their shared signature lets the braced loop deduce its type.
 */
#include "enemies/enemies_kinds.h"

namespace grimbolt {

void add_enemies_kinds(KindList& list) {
  for (const auto add : {add_soldier, add_drone, add_zombie, add_sheep, add_dog, add_golem,
                         add_guard, add_mummy, add_skeleton}) {
    add(list);
  }
}

}  // namespace grimbolt
