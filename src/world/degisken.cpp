/*
 * Keeps the state that the level's entities share, such as the hero's height and life, and stages
 * the level's end. Creation spawns the effects that the settings ask for and has an advert loaded.
 * From then on each step watches one outcome for the end button and the hero's height for the
 * banner. The panel is drawn from a second outcome, so panel and button can appear at different
 * times.
 */
#include "world/degisken.h"

#include "data/depths.h"
#include "data/game_state.h"
#include "data/kinds.h"
#include "data/lettering.h"
#include "runtime/graphics/shapes.h"
#include "world/effects/blood_controller.h"
#include "world/effects/light.h"

namespace grimbolt {
namespace {

/// What ends a level on the screen: a panel and the button on it.
struct EndPanel {
  Box area;
  Colour fill;
  Shade line;
  SpriteId trim;
  Kind button;
};

constexpr EndPanel complete_panel{
    .area = {.left = 390, .top = 185, .right = 890, .bottom = 545},
    .fill = {140, 162, 189},
    .line = {{168, 183, 202}, {151, 165, 183}},
    .trim = "spr_complete_trim"_sprite,
    .button = kinds::devam,
};

constexpr EndPanel failed_panel{
    .area = {.left = 100, .top = 185, .right = 600, .bottom = 545},
    .fill = {210, 106, 96},
    .line = Colour{218, 96, 85},
    .trim = "spr_failed_trim"_sprite,
    .button = kinds::bitti,
};

constexpr double panel_radius = 25;
constexpr double panel_line_inset = 10;
constexpr double panel_line_width = 3;
constexpr double panel_ink_width = 5;
constexpr Vec2 panel_shadow_offset{0, 12};
constexpr Colour panel_shadow = look::ink.faded(0.45);
constexpr double end_button_y = 450;

/// The banner comes once the hero has left the bottom floor, which it covers.
constexpr double banner_due_above = 500;
constexpr Vec2 banner_share_of_display{0, 11.0 / 15};

// Anything but complete yields the failed panel, so callers rule out none beforehand.
const EndPanel& panel_of(Outcome outcome) {
  return outcome == Outcome::complete ? complete_panel : failed_panel;
}

}  // namespace

Degisken::Degisken(LevelId id) : Entity(kinds::degisken), level(id) {}

// No floor is applied here, so a loss larger than what is left is still subtracted in full.
void Degisken::take(const Loss& loss) {
  shieldbar -= loss.vest;
  kaskbar -= loss.helmet;
  player_life -= loss.life;
}

// Picks one of four losses by the armour that is on: with shield set and kask not, the vest_only
// loss is taken.
void Degisken::take(const Harm& harm) {
  if (shield) {
    take(kask ? harm.both : harm.vest_only);
  } else {
    take(kask ? harm.helmet_only : harm.neither);
  }
}

void Degisken::on_create() {
  depth = depths::end_panel;
  if (game().globals.graphics == Graphics::high) scene().spawn<Light>(position);
  if (game().globals.blood) scene().spawn<BloodController>(position);
  game().services.adverts.load_interstitial();
}

void Degisken::on_step() {
  if (bittibutton != Outcome::none) spawn_end_button();
  // The hero rises from 591 to 389 in the first lift, so this turns true during that ride.
  if (playery < banner_due_above) show_banner_once();
}

void Degisken::spawn_end_button() {
  const EndPanel& panel = panel_of(bittibutton);
  // While such a button stands, the outcome stays set and this check repeats in each step.
  if (scene().exists(panel.button)) return;
  game().services.adverts.remove_banner();
  // The button follows its panel's centre: x is 640 for the complete panel and 350 for the failed
  // one.
  scene().spawn(panel.button, {panel.area.centre().x, end_button_y});
  // Without this, the button would be spawned again as soon as it was gone.
  bittibutton = Outcome::none;
}

void Degisken::show_banner_once() {
  if (!std::exchange(reklam_, false)) return;
  Adverts& adverts = game().services.adverts;
  adverts.add_banner({.unit = game().settings.strip_banner_unit,
                      .at = adverts.on_display(banner_share_of_display)});
}

void Degisken::draw(Canvas& canvas) const {
  if (bittikare == Outcome::none) return;
  const EndPanel& panel = panel_of(bittikare);
  // The layers go from back to front. The radius grows with the box, from 25 to 30, so that the
  // rim stays equally wide round the corners.
  const Box inked = panel.area.grown(panel_ink_width);
  const double inked_radius = panel_radius + panel_ink_width;
  fill_rounded(canvas, inked.moved(panel_shadow_offset), inked_radius, panel_shadow);
  fill_rounded(canvas, inked, inked_radius, look::ink);
  fill_rounded(canvas, panel.area, panel_radius, panel.fill);
  // Growing by a negative amount shrinks the box: on the complete panel the line runs from x 400
  // to 880.
  outline_rounded(canvas, panel.area.grown(-panel_line_inset), panel_radius, panel_line_width,
                  panel.line);
  canvas.sprite(panel.trim, {.at = panel.area.centre()});
}

}  // namespace grimbolt
