/*
 * Sends each step's input either to the open overlay or to the game, and draws them in layers.
 */
#include "app/local_services/local_services.h"

#include "app/game.h"
#include "frontend/common/look.h"

namespace grimbolt {

void LocalServices::step(Game& game, const Input& input) const {
  Overlay* const shown = overlay();
  if (shown == nullptr) return game.step(input);

  for (const Vec2 tap : input.taps) {
    shown->tap(tap);
    // Closing only marks the overlay, so `shown` is still valid here. Taps left over are dropped
    // and do not reach the game.
    if (shown->closed()) return;
  }
  shown->step();
}

void LocalServices::draw(Game& game, Canvas& canvas) const {
  constexpr Colour veil = look::ink.faded(0.75);

  game.draw(canvas);
  adverts_.draw_banner(canvas);
  if (const Overlay* shown = overlay()) {
    fill_rectangle(canvas, view, veil);
    shown->draw(canvas, game.state());
  }
}

}  // namespace grimbolt
