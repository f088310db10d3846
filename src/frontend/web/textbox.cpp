/*
 * Shows the nickname and lets the player change it. `act` only opens the dialog; the answer comes
 * later as a notice, which updates the box and the global name. Nothing reaches the save file
 * until Enter is released.
 */
#include "frontend/web/textbox.h"

#include "data/game_state.h"
#include "data/nickname.h"
#include "frontend/common/look.h"
#include "frontend/progress/save_file.h"

namespace grimbolt {

void Textbox::on_create() {
  Control::on_create();
  // The default name is left out, so that the box shows its placeholder instead.
  if (game().globals.name != default_nickname) txt_ = game().globals.name;
}

void Textbox::act() {
  game().services.text_input.ask({.prompt = game().text("nickname_prompt"_text),
                                  .confirm = game().text("nickname_confirm"_text),
                                  .cancel = game().text("nickname_cancel"_text)});
}

void Textbox::on_notice(const Notice& notice) {
  const auto* entered = notice.as<TextEntered>();
  if (entered == nullptr) return;
  txt_ = as_nickname(entered->text);
  game().globals.name = txt_.empty() ? default_nickname : txt_;
}

void Textbox::on_key_release(Key key) {
  if (key == Key::enter) save_file_of(game()).save_nickname();
}

void Textbox::draw(Canvas& canvas) const {
  Control::draw(canvas);
  canvas.text(txt_.empty() ? game().text("nickname_placeholder"_text) : txt_, position,
              look::centred("font_baslik2"_font, colours::white));
}

}  // namespace grimbolt
