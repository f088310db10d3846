/*
 * Asks the main menu's two questions and acts on a yes. Each question is a constant Dialog, and
 * open() spawns its two answer buttons. No flag says that a dialog is open: open_dialog() looks
 * for the No button in the scene, and MenuControl and the two drawing entities rely on that. No
 * closes the dialog by removing both buttons. Yes leaves them standing and runs confirm, which
 * changes the scene or ends the game.
 */
#include "frontend/menu/dialogs.h"

#include "data/game_state.h"
#include "frontend/common/control.h"
#include "frontend/common/look.h"
#include "frontend/progress/save_file.h"
#include "frontend/scene_names.h"

namespace grimbolt {
namespace {

struct Dialog {
  Kind yes;
  // Must differ between the dialogs, because open_dialog() tells them apart by this kind.
  Kind no;
  TextId first_line;
  TextId second_line;
  void (*confirm)(Scene&);
};

// Sets the level back before the scene changes, so that the tutorial opens with the progress
// already reset.
void restart_from_tutorial(Scene& scene) {
  save_file_of(scene.context().game).set_level(tutorial_due);
  scene.go_to(scene_names::tutorial);
}

constexpr Dialog new_game_dialog{.yes = Kind("menu_yes_2"),
                                 .no = Kind("menu_no_2"),
                                 .first_line = "new_game_question_1"_text,
                                 .second_line = "new_game_question_2"_text,
                                 .confirm = restart_from_tutorial};

constexpr Dialog exit_dialog{.yes = Kind("menu_yes"),
                             .no = Kind("menu_no"),
                             .first_line = "exit_question_1"_text,
                             .second_line = "exit_question_2"_text,
                             .confirm = [](Scene& scene) { scene.end_game(); }};

constexpr Box panel{.left = 390, .top = 185, .right = 890, .bottom = 545};
constexpr double panel_radius = 25;
constexpr Vec2 first_line_place{640, 270};
constexpr Vec2 second_line_place{640, 330};
constexpr Vec2 yes_place{525, 440};
constexpr Vec2 no_place{755, 440};

// A smaller depth is drawn later, so the question and the answers at -20 lie over the panel at
// -10.
constexpr int panel_depth = -10;
constexpr int on_panel_depth = -20;

/// Null if neither is open.
const Dialog* open_dialog(const Scene& scene) {
  for (const Dialog* dialog : {&new_game_dialog, &exit_dialog}) {
    if (scene.exists(dialog->no)) return dialog;
  }
  return nullptr;
}

/// One of a dialog's two buttons.
class Answer : public Control {
 public:
  Answer(Kind kind, SpriteId sprite, TextId label) : Control(kind, sprite), label_(label) {
    depth = on_panel_depth;
  }

 private:
  void draw(Canvas& canvas) const override {
    Control::draw(canvas);
    canvas.text(game().text(label_), position, look::label("font_menu"_font));
  }

  TextId label_;
};

class MenuYes final : public Answer {
 public:
  explicit MenuYes(const Dialog& dialog)
      : Answer(dialog.yes, "spr_menu_yes"_sprite, "yes"_text), dialog_(dialog) {}

 private:
  void act() override { dialog_.confirm(scene()); }

  // Refers to one of the two constant dialogs, which outlive the button.
  const Dialog& dialog_;
};

/// Closes its dialog.
class MenuNo final : public Answer {
 public:
  MenuNo(const Dialog& dialog, MenuYes& yes)
      : Answer(dialog.no, "spr_menu_no"_sprite, "no"_text), yes_(yes) {}

 private:
  void act() override {
    yes_.remove();
    remove();
  }

  MenuYes& yes_;
};

// Yes is spawned first, because No keeps a reference to it in order to remove it.
void open(Scene& scene, const Dialog& dialog) {
  auto& yes = scene.spawn<MenuYes>(yes_place, dialog);
  scene.spawn<MenuNo>(no_place, dialog, yes);
}

// Lays nine logos in a grid around the panel's centre, (640, 365). Row -1 and column -1, for
// example, give (480, 253).
void draw_watermarks(Canvas& canvas) {
  constexpr Vec2 spacing{160, 112};
  for (const int row : {-1, 0, 1}) {
    for (const int column : {-1, 0, 1}) {
      const Vec2 offset{column * spacing.x, row * spacing.y};
      canvas.sprite("spr_menu_logo2"_sprite, {.at = panel.centre() + offset});
    }
  }
}

}  // namespace

void open_new_game_dialog(Scene& scene) { open(scene, new_game_dialog); }
void open_exit_dialog(Scene& scene) { open(scene, exit_dialog); }
bool dialog_is_open(const Scene& scene) { return open_dialog(scene) != nullptr; }

MenuDraw3::MenuDraw3() : Entity(Kind("menu_draw_3")) { depth = panel_depth; }

void MenuDraw3::draw(Canvas& canvas) const {
  constexpr double border_inset = 10;
  constexpr double border_thickness = 3;
  constexpr Colour border{214, 150, 74};

  // The entity stays in the scene between dialogs and draws nothing then.
  if (!dialog_is_open(scene())) return;
  fill_rectangle(canvas, view, look::veil);
  look::draw_panel(canvas, panel, panel_radius, look::paper_panel);
  // The border lies 10 inside the panel's edge. Its radius shrinks by as much, from 25 to 15, so
  // that its corners run parallel to the panel's.
  outline_rounded(canvas, panel.grown(-border_inset), panel_radius - border_inset, border_thickness,
                  border);
  draw_watermarks(canvas);
}

MenuDraw2::MenuDraw2() : Entity(Kind("menu_draw2")) { depth = on_panel_depth; }

void MenuDraw2::draw(Canvas& canvas) const {
  const Dialog* dialog = open_dialog(scene());
  if (dialog == nullptr) return;
  constexpr TextStyle style = look::centred("font_menu"_font, colours::black);
  canvas.text(game().text(dialog->first_line), first_line_place, style);
  canvas.text(game().text(dialog->second_line), second_line_place, style);
}

}  // namespace grimbolt
