/*
 * Maps what the player has done to achievement keys and posts them through the service. Each event
 * picks its key from a table or builds it from the chapter number, and all of them go through
 * post, which turns the key into the identifier from the settings. Nothing here remembers what was
 * posted before.
 */
#include "data/achievements.h"

#include <algorithm>
#include <array>

#include "data/enemy_panel.h"
#include "data/settings.h"
#include "runtime/services/achievement_service.h"

namespace grimbolt {
namespace {

constexpr const char* tutorial_key = "tutorial";

constexpr const char* full_purse_key = "full_purse";
constexpr int full_purse_level = 98;
constexpr int full_purse = 500;

/// An achievement for reaching a level.
struct Milestone {
  const char* key;
  int level;
};

// Levels are counted across the whole game, and each of these opens a chapter: 7 is the first
// stage of chapter 3, after two chapters of three stages, and 91 that of chapter 28.
constexpr std::array<Milestone, 9> progress{{
    {.key = "progress_1", .level = 1},
    {.key = "progress_2", .level = 7},
    {.key = "progress_3", .level = 19},
    {.key = "progress_4", .level = 31},
    {.key = "progress_5", .level = 43},
    {.key = "progress_6", .level = 52},
    {.key = "progress_7", .level = 61},
    {.key = "progress_8", .level = 77},
    {.key = "progress_9", .level = 91},
}};

/// In the order of `enemy_debuts`.
constexpr std::array meeting_keys{"meet_dog",      "meet_drone", "meet_zombie", "meet_sheep",
                                  "meet_skeleton", "meet_mummy", "meet_guard",  "meet_golem"};

constexpr PerWeapon<const char*> boss_keys{{"boss_pistol", "boss_deagle", "boss_shotgun",
                                            "boss_fast_shotgun", "boss_uzi", "boss_ak47",
                                            "boss_minigun", "boss_sniper", "boss_bazooka"}};

/// The last chapter has no achievement: its reward is the end of the game.
constexpr bool has_achievement(int chapter) { return chapter < chapter_count; }

std::string chapter_key(int chapter) { return "chapter_" + std::to_string(chapter); }

}  // namespace

// The total of 56 is 1 for the tutorial, 9 for progress, 9 for bosses, 8 for meetings, 28 for
// chapters and 1 for the purse.
std::vector<std::string> achievement_keys() {
  std::vector<std::string> keys{tutorial_key};
  for (const Milestone& milestone : progress) keys.emplace_back(milestone.key);
  keys.insert(keys.end(), boss_keys.rows.begin(), boss_keys.rows.end());
  keys.insert(keys.end(), meeting_keys.begin(), meeting_keys.end());
  for (int chapter = 1; has_achievement(chapter); ++chapter) keys.push_back(chapter_key(chapter));
  keys.emplace_back(full_purse_key);
  return keys;
}

void Achievements::tutorial_ended() const { post(tutorial_key); }

void Achievements::level_first_completed(LevelId level, int purse) const {
  // Without the second test the last chapter would ask for a key that achievement_keys does not
  // list.
  if (level.ends_chapter() && has_achievement(level.chapter)) post(chapter_key(level.chapter));
  // The purse counts only at this one level: 500 is enough, 499 is not.
  if (level.number() == full_purse_level && purse >= full_purse) post(full_purse_key);
}

void Achievements::map_opened(int newest_level) const {
  // Posts every milestone reached, not just the latest: with level 31 unlocked, the first four
  // keys go out on each call.
  for (const Milestone& milestone : progress) {
    if (newest_level >= milestone.level) post(milestone.key);
  }
}

void Achievements::item_select_opened(LevelId level) const {
  const std::vector<EnemyDebut>& debuts = enemy_debuts();
  const auto debut = std::ranges::find(debuts, level, &EnemyDebut::first);
  // The position in enemy_debuts picks the key, so the two lists must change together; a debut
  // beyond the last key makes at throw.
  if (debut != debuts.end()) post(meeting_keys.at(debut - debuts.begin()));
}

void Achievements::boss_defeated(Weapon weapon) const { post(boss_keys[weapon]); }

void Achievements::level_scored(int score) const {
  if (service_.available()) service_.post_score(settings_.leaderboard, score);
}

void Achievements::post(const std::string& key) const {
  if (service_.available()) service_.post_achievement(settings_.achievement_ids.at(key));
}

}  // namespace grimbolt
