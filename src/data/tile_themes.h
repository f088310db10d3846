#pragma once

#include <array>

#include "data/level_id.h"

namespace grimbolt {

/// Which of the eight places, 1..8, a level's building looks like. The game visits seven of them
/// for twelve levels each, with one level of the eighth in every run, and then six of them again.
constexpr int tile_theme(LevelId level) {
  constexpr std::array tour{1, 2, 3, 8, 5, 4, 6};
  constexpr int long_stay = 12;
  constexpr int short_stay = 2;
  constexpr int interlude = 7;
  constexpr int interlude_place_in_stay = 9;
  constexpr int finale = 4;
  constexpr int levels_of_first_tour = long_stay * tour.size();

  if (level.chapter == chapter_count) return level.stage == 1 ? interlude : finale;
  const int before = level.number() - 1;
  if (before >= levels_of_first_tour) return tour.at((before - levels_of_first_tour) / short_stay);
  return before % long_stay == interlude_place_in_stay ? interlude : tour.at(before / long_stay);
}

}  // namespace grimbolt
