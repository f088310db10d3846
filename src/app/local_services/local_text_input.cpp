/*
 * Shows a dialog in which the player types a nickname, and posts the result as a notice. Typed
 * text, editing keys and taps all reach the dialog through the overlay interface, and the buttons
 * act through the same `press` as the keys. The text is kept as UTF-8 bytes beside a list of where
 * each letter starts, and the two must change together.
 */
#include "app/local_services/local_text_input.h"

#include <vector>

#include "data/nickname.h"
#include "frontend/common/look.h"
#include "runtime/core/time.h"

namespace grimbolt {
namespace {

constexpr Box panel = Box::around(view.centre(), {560, 320});
constexpr double panel_radius = 26;
constexpr Vec2 prompt_place{640, 250};
constexpr Box field = Box::around({640, 326}, {490, 64});
constexpr double field_radius = 12;
constexpr OverlayButton confirm_button{"spr_menu_yes"_sprite, {525, 440}, {190, 80}};
constexpr OverlayButton cancel_button{"spr_menu_no"_sprite, {755, 440}, {190, 80}};

class TextDialog final : public Overlay {
 public:
  TextDialog(TextPrompt prompt, NoticeQueue& notices)
      : prompt_(std::move(prompt)), notices_(notices) {}

  void step() override { ++age_; }
  bool takes_text() const override { return true; }

  /// The only text asked for is the nickname, and what it may not hold cannot be typed.
  void type(std::string_view utf8) override {
    for (const std::string_view letter : nickname_characters(utf8)) {
      // The list has one start for each letter, so the limit counts letters and not bytes. Of a
      // longer text, the letters that still fit are kept.
      if (letter_starts_.size() == most_nickname_characters) return;
      letter_starts_.push_back(text_.size());
      text_ += letter;
    }
  }

  void press(DialogKey key) override {
    // Erasing is the one key that leaves the dialog open.
    if (key == DialogKey::erase) return erase_letter();
    // Posted even if the text is empty. Cancelling closes the dialog without a notice.
    if (key == DialogKey::confirm) notices_.post({TextEntered{text_}});
    close();
  }

  void tap(Vec2 at) override {
    // The buttons span 430 to 620 and 660 to 850 across, so one tap cannot press both.
    if (confirm_button.contains(at)) press(DialogKey::confirm);
    if (cancel_button.contains(at)) press(DialogKey::cancel);
  }

  void draw(Canvas& canvas, const GameState& /*game*/) const override {
    constexpr TextStyle label = look::label("font_menu"_font);
    look::draw_panel(canvas, panel, panel_radius);
    canvas.text(prompt_.prompt, prompt_place, look::label("font_menu"_font, look::gold));
    draw_field(canvas);
    confirm_button.draw(canvas);
    cancel_button.draw(canvas);
    canvas.text(prompt_.confirm, confirm_button.at, label);
    canvas.text(prompt_.cancel, cancel_button.at, label);
  }

 private:
  void erase_letter() {
    if (letter_starts_.empty()) return;
    // Cuts the text back to where its last letter began. After a letter of two bytes and one of a
    // single byte the starts are 0 and 2, so erasing leaves 2 bytes, the first letter whole.
    text_.resize(letter_starts_.back());
    letter_starts_.pop_back();
  }

  void draw_field(Canvas& canvas) const {
    constexpr TextStyle style = look::centred("font_baslik2_id"_font, look::ink);
    constexpr Vec2 caret_size{3, 36};

    look::draw_panel(canvas, field, field_radius, look::paper_panel);
    canvas.text(text_, field.centre(), style);
    // The caret shows for the first half of each second, beginning when the dialog opens.
    if (age_ % steps_per_second >= steps_per_second / 2) return;
    // The text is centred in the field, so it ends half its width past the centre: for a width of
    // 100, the caret's middle is 53 to the right.
    const Vec2 past_text{canvas.text_size(text_, style).x / 2 + caret_size.x, 0};
    fill_rectangle(canvas, Box::around(field.centre() + past_text, caret_size), look::ink);
  }

  TextPrompt prompt_;
  NoticeQueue& notices_;
  std::string text_;
  std::vector<std::size_t> letter_starts_;  ///< In `text_`, where a letter may take several bytes.
  int age_ = 0;                             ///< In steps; the caret blinks by it.
};

}  // namespace

void LocalTextInput::ask(const TextPrompt& prompt) {
  overlay_ = std::make_unique<TextDialog>(prompt, notices_);
}

}  // namespace grimbolt
