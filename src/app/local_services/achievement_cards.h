#pragma once

#include <string>
#include <vector>

#include "app/local_services/overlay.h"

namespace grimbolt {

inline constexpr int leaderboard_length = 10;

struct ListedAchievement {
  std::string key;
  bool earned = false;
};

/// Lists the achievements, a page at a time, with a trophy beside those that are earned.
class AchievementsCard final : public Card {
 public:
  explicit AchievementsCard(std::vector<ListedAchievement> list);

  void tap(Vec2 at) override;

 private:
  void draw_contents(Canvas& canvas, const GameState& game) const override;
  int page_count() const;

  std::vector<ListedAchievement> list_;
  int page_ = 0;
};

/// Lists the best scores.
class LeaderboardCard final : public Card {
 public:
  explicit LeaderboardCard(std::vector<int> scores);

 private:
  void draw_contents(Canvas& canvas, const GameState& game) const override;

  std::vector<int> scores_;
};

}  // namespace grimbolt
