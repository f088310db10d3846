// The main menu's layout, and the entities that only draw it.

#include <array>

#include "data/game_state.h"
#include "frontend/common/backdrop.h"
#include "frontend/common/look.h"
#include "frontend/frontend_scenes.h"
#include "frontend/menu/buttons.h"
#include "frontend/menu/menu_glob.h"
#include "frontend/menu/options.h"
#include "frontend/progress/potions.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

// The top left corner: the potions.
constexpr Box potion_plate{.left = 16, .top = 20, .right = 246, .bottom = 82};
// Lies within the potion plate, between the potion's picture and the countdown.
constexpr Box count_plate{.left = 66, .top = 28, .right = 126, .bottom = 73};
constexpr Vec2 potion_place{48, 48};
constexpr Vec2 count_place{101, 51};
constexpr Vec2 countdown_place{184, 51};

// The top right corner.
constexpr Vec2 leaderboard_place{1070, 52};
constexpr Vec2 achievements_place{1146, 52};
constexpr Vec2 exit_place{1230, 52};

// The middle.
constexpr Vec2 new_game_place{640, 292};
constexpr Vec2 continue_place{640, 390};
constexpr Vec2 ticket_place{640, 488};

// The bottom: the options.
constexpr Box options_panel{.left = 216, .top = 580, .right = 1036, .bottom = 710};
// Each heading stands midway between its two buttons in choices: (332 + 520) / 2 = 426 here, and
// (732 + 920) / 2 = 826 for the blood. If a pair moves, its heading must move too.
constexpr Vec2 graphics_heading_place{426, 610};
constexpr Vec2 blood_heading_place{826, 610};
// The two toggles stand to the right of the options panel, 32 above and 32 below its middle height
// of 645.
constexpr Vec2 music_place{1110, 613};
constexpr Vec2 sound_place{1110, 677};

// A flag has no label, and ChoiceButton::draw() then writes nothing. Its frames run the other way
// from those of the worded buttons: 1 is the chosen look, so the flag that is not chosen shows 1 -
// 1 = 0.
constexpr Choice flag(Kind kind, SpriteId sprite, bool turkish) {
  return {
      .kind = kind, .option = Option::turkish, .on = turkish, .sprite = sprite, .chosen_frame = 1};
}

// Frame 0 is the chosen look here, so the button that is not chosen shows 1 - 0 = 1.
constexpr Choice worded(Kind kind, TextId label, Option option, bool on) {
  return {.kind = kind,
          .option = option,
          .on = on,
          .sprite = "spr_menu_choice"_sprite,
          .chosen_frame = 0,
          .label = label};
}

struct PlacedChoice {
  Vec2 at;
  Choice choice;
};

// The two buttons of a pair name the same option with opposite values. Whichever way the option
// stands, one of them is chosen and takes no tap, and the other can switch it.
constexpr std::array<PlacedChoice, 6> choices{{
    {{62, 646}, flag(Kind("menu_en"), "spr_menu_en"_sprite, false)},
    {{156, 646}, flag(Kind("menu_tr"), "spr_menu_tr"_sprite, true)},
    {{332, 664}, worded(Kind("menu_gra_on"), "graphics_high"_text, Option::high_graphics, true)},
    {{520, 664},
     worded(Kind("menu_gra_off"), "graphics_medium"_text, Option::high_graphics, false)},
    {{732, 664}, worded(Kind("menu_blood_on"), "blood_on"_text, Option::blood, true)},
    {{920, 664}, worded(Kind("menu_blood_off"), "blood_off"_text, Option::blood, false)},
}};

/// The background: the title picture, and the plates on which the options and the potions lie.
class MenuTaban1 final : public Backdrop {
 public:
  MenuTaban1() : Backdrop(Kind("menu_taban1"), "spr_menu_taban"_sprite) {}

 private:
  // The picture goes down first and the plates over it. The count's plate comes last, because it
  // lies on the potion plate.
  void draw(Canvas& canvas) const override {
    constexpr double radius = 20;
    constexpr double count_radius = 12;
    Entity::draw(canvas);
    look::draw_panel(canvas, options_panel, radius);
    look::draw_panel(canvas, potion_plate, radius);
    fill_rounded(canvas, count_plate, count_radius, look::paper_panel);
  }
};

/// Draws the options' headings and the number of potions.
class MenuDraw final : public Entity {
 public:
  MenuDraw() : Entity(Kind("menu_draw")) {}

 private:
  void draw(Canvas& canvas) const override {
    constexpr TextStyle heading = look::label("font_menu"_font, {145, 168, 186});
    TextStyle bloody = look::label("font_menu"_font, {128, 0, 0});
    bloody.outline = look::cream;  // Dark red would be lost on the dark panel.

    const Globals& globals = game().globals;
    canvas.text(game().text("graphics"_text), graphics_heading_place, heading);
    // The option is read from the globals at each drawing, so the heading changes colour without
    // being told of a tap.
    canvas.text(game().text("blood"_text), blood_heading_place, globals.blood ? bloody : heading);
    canvas.sprite("spr_menu_iksir"_sprite, {.at = potion_place});
    canvas.text(std::to_string(globals.iksir), count_place,
                look::centred("font_iksir"_font, look::potion_count));
  }
};

/// Draws the time until the next potion.
class MenuTimerDraw final : public Entity {
 public:
  MenuTimerDraw() : Entity(Kind("menu_timer_draw")) {}

 private:
  void draw(Canvas& canvas) const override {
    constexpr TextStyle style = look::centred("font_timer"_font, {189, 162, 140});
    // The position is the one that lay_out() spawns it at, countdown_place, on the right of the
    // potion plate.
    canvas.text(potion_countdown_text(game().globals), position, style);
  }
};

// The background follows the controller and comes before everything that is drawn on it. MenuDraw3
// and MenuDraw2 are spawned once and serve both dialogs. Their depth, not their place in this
// order, puts them over the menu, and it also sets them right with the answer buttons, which are
// spawned only when a dialog opens.
void lay_out(Scene& scene) {
  scene.spawn<MenuGlob>({});
  scene.spawn<MenuTaban1>({});

  scene.spawn<MenuNew>(new_game_place);
  scene.spawn<MenuCon>(continue_place);
  scene.spawn<MenuTicket>(ticket_place);
  // Each button keeps its own copy of the Choice.
  for (const auto& [at, choice] : choices) scene.spawn<ChoiceButton>(at, choice);
  scene.spawn<MenuMusic>(music_place);
  scene.spawn<MenuSound>(sound_place);
  scene.spawn<ServiceButton>(leaderboard_place, Kind("menu_score"), "spr_menu_score"_sprite,
                             &AchievementService::show_leaderboards);
  scene.spawn<ServiceButton>(achievements_place, Kind("menu_ach"), "spr_menu_ach"_sprite,
                             &AchievementService::show_achievements);
  scene.spawn<MenuExit>(exit_place);

  scene.spawn<MenuDraw>({});
  scene.spawn<MenuTimerDraw>(countdown_place);
  scene.spawn<MenuDraw3>({});
  scene.spawn<MenuDraw2>({});
}

}  // namespace

// Hands over lay_out itself. Nothing is spawned until it is called with a scene.
SceneEntry menu_scene() { return {std::string(scene_names::menu), lay_out}; }

}  // namespace grimbolt
