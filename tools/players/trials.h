#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/content.h"
#include "common/in_parallel.h"
#include "data/items.h"
#include "players/item_uses.h"
#include "players/player.h"

namespace grimbolt {

/// A run that has reached neither end panel after this many steps has stalled.
inline constexpr int stall_steps = 20'000;

/// How the runs of one level went.
struct Tally {
  int level = 0;
  int runs = 0;
  int won = 0;
  int lost = 0;
  int stalled = 0;
  long steps = 0;

  // For whoever tunes the level. Like the steps, these are sums over the runs that they concern.
  std::array<int, boss_zone + 1> lost_after_zone{};  ///< By the last zone fought; 0 for none.
  int reached_boss = 0;
  long life_at_boss = 0;
  long purse_at_boss = 0;
  long life_at_exit = 0;

  long fight_steps = 0;  ///< In a zone fight, the boss's among them.
  long idle_steps = 0;   ///< With no fight and no pick-up to tap.
  int longest_idle = 0;  ///< The longest idle stretch of any run, in steps.
  long life_lost = 0;    ///< Falls of the life bar; what the armour took is not counted.
  long life_lost_to_boss = 0;
  ItemUses items;  ///< Over all the runs.
};

struct Trials {
  Temper temper = Temper::careful;
  int first_level = 1;
  int last_level = level_count;
  int runs = 20;
  std::uint64_t seed = 1;
  int jobs = one_job_to_a_core;
  /// An item that is never offered on an item-select screen nor placed as a button in a level.
  Item without = Item::none;
};

/// Plays the real game without a window, each run from the level's item-select screen, if it has
/// one, to its end panel. A run depends only on the seed, its level and its place among the runs.
std::vector<Tally> play(const Content& content, const Trials& trials);

}  // namespace grimbolt
