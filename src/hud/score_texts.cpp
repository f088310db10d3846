#include "hud/score_texts.h"

#include <string>

#include <fmt/format.h>

#include "data/game_state.h"
#include "runtime/graphics/canvas.h"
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

constexpr Vec2 score_at{640, 365};
constexpr Colour renk{196, 0, 0};  ///< The score's dark red.

constexpr TextStyle centred(Colour colour) {
  return {.font = "font_skor"_font,
          .colour = colour,
          .align = Align::centre,
          .vertical = VerticalAlign::middle};
}

std::string with_number(const std::string& text, int number) {
  return fmt::format(fmt::runtime(text), number);
}

}  // namespace

void draw_purse(Canvas& canvas, int points) {
  canvas.text(std::to_string(points), purse_centre, centred(colours::black));
}

void draw_score(Canvas& canvas, const GameState& game, int score) {
  canvas.text(with_number(game.text("level_score"_text), score), score_at, centred(renk));
}

void draw_end_panel_texts(Canvas& canvas, const GameState& game, const Degisken& degisken) {
  if (degisken.bittikare == Outcome::none) return;
  const PanelTexts& panel = degisken.bittikare == Outcome::complete ? complete_texts : failed_texts;
  const std::string title = with_number(game.text("level_title"_text), degisken.level.number());
  canvas.text(title, panel.title_at, centred(colours::black));
  canvas.text(game.text(panel.verdict), panel.verdict_at, centred(colours::black));
  canvas.text(game.text(panel.label), panel.label_at, centred(colours::white));
}

}  // namespace grimbolt
