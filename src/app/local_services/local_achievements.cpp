/*
 * Keeps earned achievements and best scores in an INI document in memory and writes the whole of
 * it to storage after each change. The constructor reads the file once; from then on questions are
 * answered from memory. The two show methods copy what they need out of the record into a new card
 * and put it in the shared overlay slot.
 */
#include "app/local_services/local_achievements.h"

#include <algorithm>
#include <limits>

#include "app/local_services/achievement_cards.h"
#include "data/achievements.h"
#include "data/settings.h"
#include "runtime/core/utf8.h"
#include "runtime/services/storage.h"

namespace grimbolt {
namespace {

// An earned achievement is a key of this section. A leaderboard is a section of its own, whose keys
// are the ranks.
constexpr const char* earned_section = "Achievements";
constexpr std::string_view file_name = "achievements.ini";
constexpr std::string_view damaged_file_name = "achievements.ini.bad";

}  // namespace

LocalAchievements::LocalAchievements(Storage& storage, const Settings& settings,
                                     OverlaySlot& overlay)
    : storage_(storage), settings_(settings), overlay_(overlay) {
  const std::optional<std::string> contents = storage.read(file_name);
  if (contents) record_ = IniDocument(*contents);
  // A file that was read counts as damaged if it has stray lines or is not UTF-8. One that was not
  // read counts as damaged if it exists; if it does not, this is simply a first run.
  if (contents ? record_.has_stray_lines() || !is_utf8(*contents) : storage.exists(file_name)) {
    // The backup comes before any later post can write over the file.
    storage.back_up(file_name, damaged_file_name);
    keep_only_what_the_game_reads();
  }
}

void LocalAchievements::keep_only_what_the_game_reads() {
  // Must be read before `record_` is replaced below, as must the earned keys. The trimmed record
  // stays in memory until the next post writes it.
  const std::vector<int> scores = best_scores(settings_.leaderboard);
  IniDocument kept;
  for (const auto& [key, id] : settings_.achievement_ids) {
    if (earned(id)) kept.set({earned_section, id.c_str()}, 1);
  }
  record_ = std::move(kept);
  write_ranks(settings_.leaderboard, scores);
}

bool LocalAchievements::earned(const std::string& id) const {
  return record_.number({earned_section, id.c_str()}) == 1;
}

void LocalAchievements::post_achievement(std::string_view id) {
  const std::string key(id);
  // An achievement posted again costs no write.
  if (earned(key)) return;
  record_.set({earned_section, key.c_str()}, 1);
  write();
}

std::vector<int> LocalAchievements::best_scores(const std::string& leaderboard) const {
  std::vector<int> scores;
  for (int rank = 1; rank <= leaderboard_length; ++rank) {
    const auto score = record_.number({leaderboard.c_str(), std::to_string(rank).c_str()});
    // A rank that is missing, negative or too large for an `int` is passed over, so the list may
    // be shorter than ten.
    if (score && *score >= 0 && *score <= std::numeric_limits<int>::max()) {
      scores.push_back(static_cast<int>(*score));
    }
  }
  // A file mended by hand may hold them in any order.
  std::ranges::sort(scores, std::greater{});
  return scores;
}

void LocalAchievements::post_score(std::string_view leaderboard, int score) {
  const std::string section(leaderboard);
  std::vector<int> scores = best_scores(section);
  scores.push_back(score);
  std::ranges::sort(scores, std::greater{});
  // `best_scores` gives at most ten, so there is at most one too many, and after the sort it is
  // the lowest. With ten scores from 100 down to 10, a new 5 is dropped again at once. Equal
  // scores each keep a place.
  if (std::ssize(scores) > leaderboard_length) scores.pop_back();

  write_ranks(section, scores);
  write();
}

void LocalAchievements::write_ranks(const std::string& leaderboard,
                                    const std::vector<int>& scores) {
  // Every rank is written afresh, so none that the list no longer reaches is left over.
  record_.remove_section(leaderboard.c_str());
  // Raised before use, so the ranks start at 1, where `best_scores` begins to read.
  int rank = 0;
  for (const int kept : scores) {
    record_.set({leaderboard.c_str(), std::to_string(++rank).c_str()}, kept);
  }
}

void LocalAchievements::show_achievements() {
  std::vector<ListedAchievement> list;
  for (const std::string& key : achievement_keys()) {
    // Each key must have an id in the settings, or `at` throws.
    list.push_back({.key = key, .earned = earned(settings_.achievement_ids.at(key))});
  }
  overlay_ = std::make_unique<AchievementsCard>(std::move(list));
}

void LocalAchievements::show_leaderboards() {
  overlay_ = std::make_unique<LeaderboardCard>(best_scores(settings_.leaderboard));
}

void LocalAchievements::write() const { storage_.write(file_name, record_.contents()); }

}  // namespace grimbolt
