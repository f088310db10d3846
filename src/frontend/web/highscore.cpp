/*
 * Fetches the top of the score table and draws it in a panel, with a status text in the corner
 * until it arrives. `on_create` sends the first request; `on_notice` picks out the reply by its
 * request number and either stores the records or sets the timer that calls `fetch` again. `draw`
 * builds its rows anew from the stored records each time.
 */
#include "frontend/web/highscore.h"

#include <algorithm>

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "runtime/core/time.h"

namespace grimbolt {
namespace {

// Shared by the panel and by `HighscoreClose`, which finds the panels by it.
constexpr Kind highscore{"highscore"};
constexpr int table_lines = 10;

constexpr Box panel = Box::around(view.centre(), {520, 420});
constexpr double panel_radius = 19;
constexpr Vec2 table_corner{panel.left, panel.top + 20};
constexpr Vec2 status_place{1275, 16};

constexpr TextStyle plain{.font = "font_baslik2"_font, .colour = {168, 206, 255}};
constexpr Colour own_colour{255, 232, 168};

constexpr TextStyle right_aligned(TextStyle style) {
  style.align = Align::right;
  return style;
}

/// Draws three columns, each as wide as its widest cell.
void draw_text_highscore(Canvas& canvas, const std::vector<ScoreRecord>& rows,
                         std::string_view own_name) {
  constexpr double least_rank_width = 20;
  constexpr double least_name_width = 100;
  constexpr double gap = 10;

  double rank_width = least_rank_width;
  double name_width = least_name_width;
  for (const ScoreRecord& row : rows) {
    rank_width = std::max(rank_width, canvas.text_size(row.rank, plain).x);
    name_width = std::max(name_width, canvas.text_size(row.name, plain).x);
  }
  // Needs at least one row, which `draw` provides by putting the heading first.
  const double line_height = canvas.text_size(rows.front().name, plain).y;

  Vec2 at = table_corner;
  for (const ScoreRecord& row : rows) {
    TextStyle style = plain;
    if (row.name == own_name) style.colour = own_colour;
    // With the least widths of 20 and 100, the rank ends 25 to the right of the corner, the name
    // starts at 30 and the score at 140.
    canvas.text(row.rank, at + Vec2{rank_width + gap / 2, 0}, right_aligned(style));
    canvas.text(row.name, at + Vec2{rank_width + gap, 0}, style);
    canvas.text(row.score, at + Vec2{rank_width + gap + name_width + gap, 0}, style);
    at.y += line_height;
  }
}

}  // namespace

Highscore::Highscore() : Entity(highscore) {}

void Highscore::on_create() { fetch(); }

void Highscore::fetch() {
  texthandle_ = get_scores(game().services.http, game().settings, game().globals.name, table_lines);
}

void Highscore::on_notice(const Notice& notice) {
  const auto* reply = notice.as<WebReply>();
  // Replies to other requests arrive here as well, so only the one to the latest request counts.
  if (reply == nullptr || reply->request != texthandle_) return;
  if (!reply->completed || is_failure(reply->text)) {
    // Asked again only once the last request has ended: a slow server would otherwise answer each
    // request after the next had been sent, and never be heard.
    status_ = "highscores_no_connection"_text;
    retry_.set(steps_per_second);
  } else {
    // No further request follows, as only a failure sets the timer. A reply without records still
    // counts as a table, and only the heading is then drawn.
    table_ = read_score_records(reply->text);
  }
}

void Highscore::draw(Canvas& canvas) const {
  constexpr double edge = 5;  // Outside the panel, since the table begins at its very side.
  look::draw_panel(canvas, panel.grown(edge), panel_radius + edge);
  if (!table_) return canvas.text(game().text(status_), status_place, right_aligned(plain));

  // The heading is a row like the others, with an empty rank, so its texts count towards the
  // column widths.
  std::vector<ScoreRecord> rows{
      {.name = game().text("highscores_name"_text), .score = game().text("highscores_score"_text)}};
  rows.insert(rows.end(), table_->begin(), table_->end());
  draw_text_highscore(canvas, rows, game().globals.name);
}

void HighscoreClose::act() {
  for (Entity& open_panel : scene().all(highscore)) open_panel.remove();
  remove();
}

}  // namespace grimbolt
