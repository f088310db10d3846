#pragma once

#include <string>
#include <vector>

#include "data/level_id.h"
#include "data/weapons.h"

namespace grimbolt {

class AchievementService;
struct Settings;

/// The keys of all 56 achievements, in the order in which they are listed. A key finds an
/// achievement's identifier in the settings and its name in the texts.
std::vector<std::string> achievement_keys();

/// Tells the achievement service what the player has done. While the service is not available
/// nothing is posted, and nothing is made up for later.
class Achievements {
 public:
  Achievements(AchievementService& service, const Settings& settings)
      : service_(service), settings_(settings) {}

  void tutorial_ended() const;
  /// Earns a chapter's achievement on its last stage, and one more for a full purse in level 98.
  void level_first_completed(LevelId level, int purse) const;
  /// Earns every progress achievement that the newest unlocked level has reached.
  void map_opened(int newest_level) const;
  /// Earns one if the level is the first whose enemy panel shows some special enemy.
  void item_select_opened(LevelId level) const;
  void boss_defeated(Weapon weapon) const;

  /// Posts to the leaderboard.
  void level_scored(int score) const;

 private:
  void post(const std::string& key) const;

  AchievementService& service_;
  const Settings& settings_;
};

}  // namespace grimbolt
