#pragma once

#include <string_view>

namespace grimbolt {

/// The device's achievements and leaderboards. Nothing else may be asked of it while it is not
/// available.
class AchievementService {
 public:
  virtual ~AchievementService() = default;

  virtual bool available() const = 0;
  virtual void log_in() = 0;
  /// Marks an achievement as wholly earned. Doing so again does no harm.
  virtual void post_achievement(std::string_view id) = 0;
  virtual void post_score(std::string_view leaderboard, int score) = 0;
  virtual void show_achievements() = 0;
  virtual void show_leaderboards() = 0;
};

}  // namespace grimbolt
