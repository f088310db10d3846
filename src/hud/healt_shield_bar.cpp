/*
 * Draws the band with its life and vest gauges, reading both values anew at each drawing, so
 * nothing has to report a change.
 */
#include "hud/healt_shield_bar.h"

#include "runtime/graphics/shapes.h"

namespace grimbolt {
namespace {

constexpr Vec2 band_centre{640, 56};
constexpr Box life_bar{.left = 1108, .top = 30, .right = 1136, .bottom = 107};
constexpr Box vest_bar{.left = 1143, .top = 30, .right = 1171, .bottom = 107};

constexpr Colour empty_grey{128, 128, 128};
constexpr Colour life_red{255, 0, 0};
constexpr Colour vest_blue{0, 0, 255};
constexpr Colour second_vest_green{0, 170, 0};

void draw_gauge(Canvas& canvas, const Box& box, int percent, Colour fill, Colour behind) {
  draw_bar(canvas, box, percent,
           {.fill = fill, .from = Edge::bottom, .background = behind, .border = true});
  // Drawn after the bar, so that the glass lies over the fill.
  canvas.sprite("spr_bar_glass"_sprite, {.at = box.centre()});
}

}  // namespace

void HealtShieldBar::on_create() {
  position = band_centre;
  depth = depths::hud_band;
  set_sprite("spr_healt_shield_bar"_sprite);
}

void HealtShieldBar::draw(Canvas& canvas) const {
  // The band's picture goes first, or it would cover the gauges.
  LevelEntity::draw(canvas);
  draw_gauge(canvas, life_bar, degisken().player_life, life_red, empty_grey);
  // One vest fills the bar; what a double vest has beyond that rises over it.
  const int vest = degisken().shieldbar;
  if (vest > one_vest) {
    // Blue is now the background, standing for the full first vest: 30 beyond `one_vest` shows
    // green up to 30 percent, with blue above.
    draw_gauge(canvas, vest_bar, vest - one_vest, second_vest_green, vest_blue);
  } else {
    draw_gauge(canvas, vest_bar, vest, vest_blue, empty_grey);
  }
}

}  // namespace grimbolt
