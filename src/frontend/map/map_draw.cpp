/*
 * Writes a map page's level numbers, title, potions and control labels. Everything is read from
 * the page and the globals at each draw, so a changed potion count shows at once and no text is
 * stored.
 */
#include "frontend/map/map_draw.h"

#include <string>

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "frontend/common/potion_display.h"
#include "frontend/progress/potions.h"

namespace grimbolt {
namespace {

constexpr Colour label_colour{255, 201, 40};

constexpr TextStyle heading = look::label("font_menu_map"_font);
constexpr TextStyle control_label = look::label("font_menu_map"_font, label_colour);

constexpr Vec2 title_place{640, 36};
// The offer is centred 52 to the left of the START label, at x 1096 instead of 1148.
constexpr Vec2 offer_place = map_start_place - Vec2{52, 0};

constexpr PotionDisplay potions{.flask = "spr_map_iksir"_sprite,
                                .flask_place = {664, 679},
                                .count_place = {716, 680},
                                .countdown_place = {574, 680},
                                .countdown_colour = {148, 145, 130}};

}  // namespace

void MapDraw::draw(Canvas& canvas) const {
  draw_level_numbers(canvas);
  canvas.text(game().text("map_title"_text), title_place, heading);
  potions.draw(canvas, game().globals);
  draw_control_labels(canvas);
}

void MapDraw::draw_level_numbers(Canvas& canvas) const {
  // Counts in the game's level numbers, not in places on the page, and includes the last level.
  for (int level = page_.first_level; level <= page_.last_level(); ++level) {
    canvas.text(std::to_string(level), page_.stop_of(level), heading);
  }
}

void MapDraw::draw_control_labels(Canvas& canvas) const {
  canvas.text(game().text("map_menu"_text), map_menu_place, control_label);
  // Without a potion the video offer takes the place of START, in its own font and colour.
  if (has_potion(game().globals)) {
    canvas.text(game().text("map_start"_text), map_start_place, control_label);
  } else {
    canvas.text(game().text("map_video_offer"_text), offer_place,
                look::centred("font_baslik2"_font, look::potion_count));
  }
}

}  // namespace grimbolt
