/*
 * Holds the careful player's tallies to fixed limits on idleness, length and life lost. The three
 * tests read one set of tallies through campaign(), so they can run in any order. The tallies add
 * up over a level's runs, and the small helpers turn them into fractions, means per run and
 * seconds.
 */
#include <gtest/gtest.h>

#include <array>

#include "players/trials.h"
#include "runtime/core/time.h"
#include "support/test_game.h"

// What the careful player meets in the levels, a hundred runs of each, as docs/levels.md tables it:
// every level full of fights, long enough and not too long, and harder from one part of the
// campaign to the next.

namespace grimbolt {
namespace {

// The first call plays everything and later calls in the same process reuse it; a test run in a
// process of its own plays it all again.
const std::vector<Tally>& campaign() {
  static const std::vector<Tally> tallies =
      play(content(), {.temper = Temper::careful, .runs = 100, .seed = 7});
  return tallies;
}

// The cast comes before the division, so 1 of 4 gives 0.25 and not 0.
double share(long part, long whole) { return static_cast<double>(part) / whole; }
double life_lost(const Tally& tally) { return share(tally.life_lost, tally.runs); }
double seconds(long steps) { return static_cast<double>(steps) / steps_per_second; }

TEST(LevelFigures, EveryLevelKeepsTheHeroBusyForTwoToSixMinutes) {
  constexpr int first_level_with_choice = 22;
  constexpr double longest_idle_seconds = 30;
  constexpr double shortest_minutes = 2;
  constexpr double longest_minutes = 6;
  constexpr double seconds_a_minute = 60;
  long steps = 0;
  long idle_steps = 0;
  for (const Tally& tally : campaign()) {
    const double most_idle = tally.level < first_level_with_choice ? 0.7 : 0.6;
    EXPECT_LE(share(tally.idle_steps, tally.steps), most_idle) << "level " << tally.level;
    EXPECT_LE(seconds(tally.longest_idle), longest_idle_seconds) << "level " << tally.level;
    const double minutes = seconds(tally.steps) / tally.runs / seconds_a_minute;
    EXPECT_GE(minutes, shortest_minutes) << "level " << tally.level;
    EXPECT_LE(minutes, longest_minutes) << "level " << tally.level;
    steps += tally.steps;
    idle_steps += tally.idle_steps;
  }
  // Levels before 22 may idle for 0.7 of their steps, but the campaign as a whole, weighted by
  // steps, may not pass 0.6.
  EXPECT_LE(share(idle_steps, steps), 0.6);
}

TEST(LevelFigures, EachGroupOfChaptersCostsMoreLifeThanTheOneBefore) {
  struct Group {
    int first_chapter;
    int last_chapter;
  };
  constexpr std::array groups{Group{1, 4},   Group{5, 8},   Group{9, 12},  Group{13, 16},
                              Group{17, 20}, Group{21, 24}, Group{25, 27}, Group{28, 29}};
  double before = 0;
  for (const Group& group : groups) {
    double lost = 0;
    int levels = 0;
    for (const Tally& tally : campaign()) {
      const int chapter = LevelId::numbered(tally.level).chapter;
      if (chapter < group.first_chapter || chapter > group.last_chapter) continue;
      lost += life_lost(tally);
      ++levels;
    }
    // A group that matched no level would give 0.0 / 0, which is NaN, and the comparison below
    // would fail.
    const double mean = lost / levels;
    EXPECT_GT(mean, before) << "chapters " << group.first_chapter << " to " << group.last_chapter;
    before = mean;
  }
}

TEST(LevelFigures, AChaptersFirstLevelIsNoHarderThanTheLevelBeforeIt) {
  const std::vector<Tally>& tallies = campaign();
  // Starts at 1 because each entry is compared with the one before it, which relies on the tallies
  // being in level order.
  for (std::size_t index = 1; index < tallies.size(); ++index) {
    if (!LevelId::numbered(tallies[index].level).has_new_item()) continue;
    EXPECT_LE(life_lost(tallies[index]), life_lost(tallies[index - 1]))
        << "level " << tallies[index].level;
  }
}

}  // namespace
}  // namespace grimbolt
