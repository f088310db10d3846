/*
 * Lets a tap through only while slots and potion allow it, and pays before the scene changes.
 */
#include "select/is_ready.h"

#include "data/game_state.h"
#include "frontend/common/level_entry.h"

namespace grimbolt {

bool IsReady::takes_tap() const { return choice_.doldu() && has_potion(game().globals); }

void IsReady::act() {
  pay_for_level(game().globals, audio());
  game().services.adverts.remove_banner();
  scene().go_to(level_.scene_name());
}

}  // namespace grimbolt
