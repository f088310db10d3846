/*
 * Turns the purse, the score and the end-of-level wording into text on the canvas. The functions
 * keep no state: the caller passes the numbers, and the game supplies the wording by text id. The
 * panel texts come from one of two constant layouts, chosen by the outcome in the level's record.
 */
#include "hud/score_texts.h"

#include <string>

#include <fmt/format.h>

#include "data/game_state.h"
#include "data/lettering.h"
#include "world/degisken.h"

namespace grimbolt {
namespace {

struct PanelTexts {
  Vec2 title_at;
  TextId verdict;
  Vec2 verdict_at;
  TextId label;
  Vec2 label_at;
};

constexpr PanelTexts complete_texts{
    .title_at = {640, 230},
    .verdict = "level_complete"_text,
    .verdict_at = {640, 290},
    .label = "level_continue"_text,
    .label_at = {640, 450},
};

constexpr PanelTexts failed_texts{
    .title_at = {350, 270},
    .verdict = "level_failed"_text,
    .verdict_at = {350, 335},
    .label = "level_give_in"_text,
    .label_at = {350, 450},
};

constexpr Vec2 purse_centre{1227, 56};
constexpr Vec2 score_at{640, 365};
constexpr Colour renk{196, 0, 0};  ///< The score's dark red.

constexpr FontId font = "font_skor"_font;
constexpr TextStyle plain = look::centred(font, colours::black);

// The wording arrives at run time, so its placeholder cannot be checked at compile time;
// `fmt::runtime` allows that, and a malformed one throws when it is formatted.
std::string with_number(const std::string& text, int number) {
  return fmt::format(fmt::runtime(text), number);
}

}  // namespace

void draw_purse(Canvas& canvas, int points) {
  constexpr int too_wide_for_the_coin = 1000;
  TextStyle style = plain;
  // 999 still gets the normal font, 1000 the small one.
  if (points >= too_wide_for_the_coin) style.font = "font_skor_small"_font;
  canvas.text(std::to_string(points), purse_centre, style);
}

void draw_score(Canvas& canvas, const GameState& game, int score) {
  canvas.text(with_number(game.text("level_score"_text), score), score_at,
              look::centred(font, renk));
}

void draw_end_panel_texts(Canvas& canvas, const GameState& game, const Degisken& degisken) {
  // Without this return, `none` would get the failed layout below, since the choice tests only for
  // `complete`.
  if (degisken.bittikare == Outcome::none) return;
  const PanelTexts& panel = degisken.bittikare == Outcome::complete ? complete_texts : failed_texts;
  const std::string title = with_number(game.text("level_title"_text), degisken.level.number());
  canvas.text(title, panel.title_at, plain);
  canvas.text(game.text(panel.verdict), panel.verdict_at, plain);
  canvas.text(game.text(panel.label), panel.label_at, look::label(font));
}

}  // namespace grimbolt
