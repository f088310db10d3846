/*
 * Draws two cards over the game: a paged list of achievements and a table of the best scores. Both
 * are handed a finished list when they are made and keep it, so a card shows the state at its
 * opening. The frame, title and close button come from `Card`, which calls `draw_contents` between
 * them. Rows are laid out by moving the box of the first one by a fixed spacing, and a colour
 * tells a row that is earned or taken from one that is not.
 */
#include "app/local_services/achievement_cards.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/game_state.h"
#include "frontend/common/look.h"
#include "runtime/core/strings.h"

namespace grimbolt {
namespace {

constexpr double row_radius = 14;
constexpr Shade lit_row{{104, 82, 158}, {82, 64, 132}};
constexpr Colour dim_row = look::ink.faded(0.45);
constexpr Colour dim_text{160, 152, 190};

constexpr Box list_panel = Box::around(view.centre(), {1060, 684});
constexpr Box first_entry{.left = 134, .top = 112, .right = 634, .bottom = 176};
// An entry is 500 by 64, so this leaves gaps of 12 between the columns and 6 between the rows.
constexpr Vec2 entry_spacing{512, 70};
constexpr int entries_per_column = 7;
constexpr int entries_per_page = 2 * entries_per_column;
constexpr Vec2 tally_place{210, 66};
constexpr Vec2 page_number_place{640, 648};
constexpr OverlayButton previous_page{"spr_page_previous"_sprite, {520, 648}, {72, 72}};
constexpr OverlayButton next_page{"spr_page_next"_sprite, {760, 648}, {72, 72}};

constexpr Box scores_panel = Box::around(view.centre(), {580, 660});
constexpr Box first_score{.left = 380, .top = 126, .right = 900, .bottom = 175};
// A row is 49 high, which leaves a gap of 5.
constexpr double score_spacing = 54;

// With no score yet the card shows a podium waiting for its winner, and the ten places still free
// in two columns beneath it.
constexpr Vec2 podium_place{640, 262};
// From left to right, in the same order as `step_numbers`, which is read with the same index.
constexpr Vec2 podium_step_number_places[]{{581, 239}, {640, 228}, {699, 245}};
constexpr Vec2 empty_heading_place{640, 294};
constexpr Vec2 empty_hint_place{640, 330};
constexpr double empty_hint_width = 520;
constexpr Box first_free_place{.left = 380, .top = 370, .right = 630, .bottom = 416};
constexpr Vec2 free_place_spacing{270, 62};
// Ten places give five to a column. The length must stay even: with 11, this would still be 5 and
// the last place would fall into a third column.
constexpr int free_places_per_column = leaderboard_length / 2;
constexpr Vec2 free_place_mark_size{56, 6};

void draw_entry(Canvas& canvas, const Box& row, const ListedAchievement& entry,
                const GameState& game) {
  constexpr Vec2 icon_offset{38, 32};
  constexpr Vec2 name_offset{76, 20};
  constexpr Vec2 deed_offset{76, 46};

  const std::string text_key = "achievement_" + entry.key;
  // The first line of the text is the achievement's name and the last its deed. A text of a single
  // line would appear in both places.
  const std::vector<std::string_view> lines = string_split('\n', game.text(TextId(text_key)));
  const Vec2 corner{row.left, row.top};
  // The colour passed in counts only for an earned entry; the others are dimmed throughout.
  const auto style = [&](FontId font, Colour lit) {
    return look::from_left(look::centred(font, entry.earned ? lit : dim_text));
  };

  fill_rounded(canvas, row, row_radius, entry.earned ? lit_row : dim_row);
  canvas.sprite(entry.earned ? "spr_earned"_sprite : "spr_unearned"_sprite,
                {.at = corner + icon_offset});
  canvas.text(lines.front(), corner + name_offset, style("font_baslik2"_font, look::gold));
  canvas.text(lines.back(), corner + deed_offset, style("font_aciklama"_font, colours::white));
}

// Stands where a score will go.
void draw_free_mark(Canvas& canvas, Vec2 centre) {
  fill_rounded(canvas, Box::around(centre, free_place_mark_size), free_place_mark_size.y / 2,
               dim_text.faded(0.5));
}

void draw_empty_leaderboard(Canvas& canvas, const GameState& game) {
  constexpr std::array step_numbers{"2", "1", "3"};
  constexpr double rank_indent = 40;

  canvas.sprite("spr_scores_podium"_sprite, {.at = podium_place});
  for (std::size_t step = 0; step < step_numbers.size(); ++step) {
    canvas.text(step_numbers.at(step), podium_step_number_places[step],
                look::centred("font_baslik"_font, look::ink.faded(0.55)));
  }
  canvas.text(game.text("leaderboard_empty"_text), empty_heading_place,
              look::label("font_baslik"_font, look::gold));
  TextStyle hint = look::centred("font_aciklama"_font, dim_text);
  hint.wrap_width = empty_hint_width;
  canvas.text(game.text("leaderboard_hint"_text), empty_hint_place, hint);

  for (int place = 0; place < leaderboard_length; ++place) {
    const int column = place / free_places_per_column;
    const int row = place % free_places_per_column;
    // The places run down the first column and then the second: place 7 has column 1 and row 2, so
    // it is moved by 270 and 124.
    const Box box =
        first_free_place.moved({column * free_place_spacing.x, row * free_place_spacing.y});
    fill_rounded(canvas, box, row_radius, dim_row);
    canvas.text(std::to_string(place + 1), {box.left + rank_indent, box.centre().y},
                look::label("font_baslik"_font, dim_text));
    // The number takes up the first `rank_indent` of the box, so half of that to the right is the
    // middle of what remains.
    draw_free_mark(canvas, box.centre() + Vec2{rank_indent / 2, 0});
  }
}

}  // namespace

AchievementsCard::AchievementsCard(std::vector<ListedAchievement> list)
    : Card(list_panel, "achievements_title"_text), list_(std::move(list)) {}

int AchievementsCard::page_count() const {
  // Rounds up, so that a last page that is not full still counts: 14 entries give 27 / 14 = 1
  // page, and 15 give 28 / 14 = 2.
  return static_cast<int>(list_.size() + entries_per_page - 1) / entries_per_page;
}

void AchievementsCard::tap(Vec2 at) {
  // The close button belongs to the base class and would stop working without this call.
  Card::tap(at);
  if (next_page.contains(at)) page_ = (page_ + 1) % page_count();
  // Both directions wrap round. Adding the count first keeps the number from going below zero:
  // from page 0 of 3, (0 + 3 - 1) % 3 is 2, the last page.
  if (previous_page.contains(at)) page_ = (page_ + page_count() - 1) % page_count();
}

void AchievementsCard::draw_contents(Canvas& canvas, const GameState& game) const {
  for (int place = 0; place < entries_per_page; ++place) {
    // On the second page, where `page_` is 1, place 8 is entry 22 and stands in the second column,
    // second row.
    const std::size_t index = page_ * entries_per_page + place;
    if (index >= list_.size()) break;
    const int column = place / entries_per_column;
    const int row = place % entries_per_column;
    draw_entry(canvas, first_entry.moved({column * entry_spacing.x, row * entry_spacing.y}),
               list_[index], game);
  }

  constexpr TextStyle counter = look::label("font_baslik"_font);
  // Counts over the whole list, not only the page on show.
  const auto earned = std::ranges::count_if(list_, &ListedAchievement::earned);
  canvas.text(fmt::format("{} / {}", earned, list_.size()), tally_place, counter);
  canvas.text(fmt::format("{} / {}", page_ + 1, page_count()), page_number_place, counter);
  previous_page.draw(canvas);
  next_page.draw(canvas);
}

LeaderboardCard::LeaderboardCard(std::vector<int> scores)
    : Card(scores_panel, "leaderboard_title"_text), scores_(std::move(scores)) {}

void LeaderboardCard::draw_contents(Canvas& canvas, const GameState& game) const {
  constexpr std::array<Colour, 3> medals{look::gold, {205, 218, 236}, {232, 146, 84}};
  constexpr double rank_indent = 44;

  if (scores_.empty()) return draw_empty_leaderboard(canvas, game);
  // All ten rows are drawn however few scores there are. The scores are taken as they come, so the
  // caller must pass the highest first for the medal colours to be right.
  for (std::size_t place = 0; place < leaderboard_length; ++place) {
    const Box row = first_score.moved({0, static_cast<double>(place) * score_spacing});
    const bool taken = place < scores_.size();
    // By place alone; a place without a score is dimmed in the next line even if it has a medal.
    const Colour colour = place < medals.size() ? medals.at(place) : colours::white;
    const TextStyle style = look::label("font_baslik"_font, taken ? colour : dim_text);

    fill_rounded(canvas, row, row_radius, taken ? lit_row : dim_row);
    canvas.text(std::to_string(place + 1), {row.left + rank_indent, row.centre().y}, style);
    if (taken) {
      canvas.text(std::to_string(scores_[place]), row.centre(), style);
    } else {
      draw_free_mark(canvas, row.centre());
    }
  }
}

}  // namespace grimbolt
