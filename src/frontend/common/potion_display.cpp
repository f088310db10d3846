/*
 * Draws the flask, the potion count and the countdown at the places its fields give, reading the
 * globals at each draw so that nothing needs updating.
 */
#include "frontend/common/potion_display.h"

#include <string>

#include "frontend/common/look.h"
#include "frontend/progress/potions.h"

namespace grimbolt {

void PotionDisplay::draw(Canvas& canvas, const Globals& globals) const {
  canvas.sprite(flask, {.at = flask_place});
  canvas.text(std::to_string(globals.iksir), count_place,
              look::centred("font_menu_item"_font, look::potion_count));
  canvas.text(potion_countdown_text(globals), countdown_place,
              look::centred("font_aciklama"_font, countdown_colour));
}

}  // namespace grimbolt
