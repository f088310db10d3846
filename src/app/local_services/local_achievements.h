#pragma once

#include <vector>

#include "app/local_services/overlay.h"
#include "runtime/services/achievement_service.h"
#include "runtime/services/ini_document.h"

namespace grimbolt {

class Storage;
struct Settings;

/// Achievements and the ten best scores, kept in a file of their own beside the save file, so that
/// a new game leaves them as they are.
class LocalAchievements final : public AchievementService {
 public:
  LocalAchievements(Storage& storage, const Settings& settings, OverlaySlot& overlay);

  bool available() const override { return true; }
  void log_in() override {}
  void post_achievement(std::string_view id) override;
  void post_score(std::string_view leaderboard, int score) override;
  void show_achievements() override;
  void show_leaderboards() override;

  bool earned(const std::string& id) const;
  /// The highest first.
  std::vector<int> best_scores(const std::string& leaderboard) const;

 private:
  /// Whatever else a damaged file holds may be noise, which would be written back at every post.
  void keep_only_what_the_game_reads();
  void write_ranks(const std::string& leaderboard, const std::vector<int>& scores);
  void write() const;

  Storage& storage_;
  const Settings& settings_;
  OverlaySlot& overlay_;
  IniDocument record_;
};

}  // namespace grimbolt
