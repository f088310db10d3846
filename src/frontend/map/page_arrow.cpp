#include "frontend/map/page_arrow.h"

#include "data/game_state.h"

namespace grimbolt {

PageArrow::PageArrow(const MapPage& page, Facing way)
    : Control(way == Facing::left ? kinds::map_ok1 : kinds::map_ok2, "spr_map_ok1"_sprite),
      page_(page) {
  facing = way;
}

void PageArrow::on_create() {
  Control::on_create();
  if (takes_tap()) set_sprite("spr_map_ok2"_sprite);
}

bool PageArrow::takes_tap() const {
  if (facing == Facing::left) return page_.first_level > 1;
  return page_.last_level() < level_count && game().globals.level > page_.last_level();
}

// The banner stays: the page that opens puts its own in that one's place.
void PageArrow::act() {
  if (facing == Facing::left) {
    scene().go_to_previous();
  } else {
    scene().go_to_next();
  }
}

}  // namespace grimbolt
