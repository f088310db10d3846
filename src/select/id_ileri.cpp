#include "select/id_ileri.h"

#include "data/game_state.h"
#include "frontend/common/level_entry.h"
#include "select/select_kinds.h"

namespace grimbolt {

IdIleri::IdIleri(LevelId level) : Control(kinds::id_ileri, "spr_id_ileri"_sprite), level_(level) {}

void IdIleri::act() {
  game().services.adverts.remove_banner();
  if (level_.has_item_choice()) {
    scene().go_to(level_.select_scene_name());
  } else {
    // The potion was spent at the map's START, before this screen.
    turn_music_under_the_fight(game().globals, audio());
    scene().go_to(level_.scene_name());
  }
}

}  // namespace grimbolt
