/*
 * Gives the cards their common frame: panel, title and a close button, around contents that each
 * derived card draws for itself.
 */
#include "app/local_services/overlay.h"

#include "data/game_state.h"
#include "frontend/common/look.h"

namespace grimbolt {
namespace {

constexpr double panel_radius = 26;
// Also how far the close button's centre lies in from the panel's top and right edges, which keeps
// it level with the title.
constexpr double title_drop = 48;

}  // namespace

Card::Card(const Box& panel, TextId title)
    : panel_(panel),
      title_(title),
      close_button_{.sprite = "spr_close"_sprite,
                    .at = {panel.right - title_drop, panel.top + title_drop},
                    .size = {72, 72}} {}

void Card::tap(Vec2 at) {
  if (close_button_.contains(at)) close();
}

void Card::draw(Canvas& canvas, const GameState& game) const {
  look::draw_panel(canvas, panel_, panel_radius);
  canvas.text(game.text(title_), {panel_.centre().x, panel_.top + title_drop},
              look::label("font_menu"_font, look::gold));
  draw_contents(canvas, game);
  // Drawn last, so that no contents can cover it.
  close_button_.draw(canvas);
}

}  // namespace grimbolt
