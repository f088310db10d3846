/*
 * Shows and changes the main menu's options. The buttons read their state from the globals through
 * is_on() and change it through the save file's set_option(), so the two buttons of a pair follow
 * a tap without telling each other. A toggle also calls switched(), which makes the new state
 * heard through one of the two apply functions. MenuGlob calls the same two when the menu opens.
 */
#include "frontend/menu/options.h"

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "frontend/common/music.h"

namespace grimbolt {
namespace {

constexpr Colour unchosen_label{175, 175, 175};

// A toggle runs forward only: from on to off, and then round to on again.
constexpr int toggle_on_frame = 0;
constexpr int toggle_off_frame = 6;
constexpr double off_text_gap = 8;

}  // namespace

// With the blood off, is_on() gives false, which equals the on of the "blood_off" button, so that
// one is chosen.
bool ChoiceButton::chosen() const { return is_on(game().globals, choice_.option) == choice_.on; }

void ChoiceButton::refresh() {
  animation.hold(chosen() ? choice_.chosen_frame : 1 - choice_.chosen_frame);
}

void ChoiceButton::act() { save_file_of(game()).set_option(choice_.option, choice_.on); }

void ChoiceButton::draw(Canvas& canvas) const {
  MenuControl::draw(canvas);
  if (!choice_.label) return;
  canvas.text(game().text(choice_.label), position,
              look::label("font_menu"_font, chosen() ? colours::white : unchosen_label));
}

bool Toggle::on() const { return is_on(game().globals, option_); }

void Toggle::refresh() {
  const int resting_frame = on() ? toggle_on_frame : toggle_off_frame;
  // At rest the picture is put on the option's frame at once. A slide is left to run until it
  // reaches that frame and is held there: when the option goes off, it runs from 0 to 6.
  if (animation.speed == 0 || animation.shown() == resting_frame) animation.hold(resting_frame);
}

void Toggle::act() {
  // Starts the slide. With the speed still 0, the next refresh() would jump straight to the other
  // frame.
  animation.speed = 1;
  save_file_of(game()).set_option(option_, !on());
  // Must follow set_option(), since the apply functions read the option's new state.
  switched();
}

void Toggle::draw(Canvas& canvas) const {
  MenuControl::draw(canvas);
  if (on()) return;
  canvas.text(game().text(off_text_), {box().right + off_text_gap, position.y},
              look::from_left(look::label("font_baslik2"_font)));
}

MenuMusic::MenuMusic()
    : Toggle(Kind("menu_music"), "spr_menu_music"_sprite, Option::music, "music_off"_text) {}

void MenuMusic::switched() { apply_music_option(scene().context()); }

MenuSound::MenuSound()
    : Toggle(Kind("menu_sound"), "spr_menu_sound"_sprite, Option::sound, "sound_off"_text) {}

void MenuSound::switched() { apply_sound_option(scene().context()); }

void apply_music_option(const Context& context) {
  if (context.game.globals.music) {
    start_music(context.audio, context.random);
  } else {
    stop_music(context.audio);
  }
}

void apply_sound_option(const Context& context) {
  context.audio.set_master_gain(context.game.globals.sound ? 1 : 0);
}

}  // namespace grimbolt
