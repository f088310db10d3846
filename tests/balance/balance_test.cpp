/*
 * Bounds the share of runs that three tempers of player win: the careful one wins often enough in
 * each level, the idle one seldom after the easy levels, and the monkey only must not stall. These
 * go through play_all_levels, which checks for stalls on the way. The last test calls play itself
 * and compares step totals.
 */
#include <gtest/gtest.h>

#include "players/trials.h"
#include "support/test_game.h"

// Every level is played twenty times by each of the three players.

namespace grimbolt {
namespace {

constexpr int last_easy_level = 6;
constexpr int first_hard_level = 73;

std::vector<Tally> play_all_levels(Temper temper) {
  std::vector<Tally> tallies = play(content(), {.temper = temper});
  for (const Tally& tally : tallies) EXPECT_EQ(tally.stalled, 0) << "level " << tally.level;
  return tallies;
}

TEST(Balance, ACarefulPlayerCanWinEveryLevelButTheEndIsHard) {
  int hard_runs = 0;
  int hard_wins = 0;
  for (const Tally& tally : play_all_levels(Temper::careful)) {
    const double least_share = tally.level <= last_easy_level ? 0.9 : 0.5;
    EXPECT_GE(tally.won, least_share * tally.runs) << "level " << tally.level;
    if (tally.level < first_hard_level) continue;
    hard_runs += tally.runs;
    hard_wins += tally.won;
  }
  // The runs are pooled, so one hard level may pass 85 percent if others make up for it.
  EXPECT_LE(hard_wins, 0.85 * hard_runs);
}

TEST(Balance, TheTapsMatter) {
  for (const Tally& tally : play_all_levels(Temper::idle)) {
    if (tally.level <= last_easy_level) continue;
    EXPECT_LE(tally.won, 0.1 * tally.runs) << "level " << tally.level;
  }
}

TEST(Balance, NoTappingStallsALevel) { play_all_levels(Temper::monkey); }

TEST(Balance, ARunDependsOnItsSeedAlone) {
  const auto steps = [](Trials trials) { return play(content(), trials).back().steps; };
  const long alone = steps({.first_level = 60, .last_level = 60, .runs = 4, .seed = 7, .jobs = 1});
  // Level 60 ends both ranges, so back() compares the same level, played alone and after two
  // others.
  EXPECT_EQ(steps({.first_level = 58, .last_level = 60, .runs = 4, .seed = 7, .jobs = 4}), alone);
  EXPECT_NE(steps({.first_level = 60, .last_level = 60, .runs = 4, .seed = 8, .jobs = 1}), alone);
}

}  // namespace
}  // namespace grimbolt
