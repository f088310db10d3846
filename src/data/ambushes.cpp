/*
 * Holds the number of skeletons that lie in wait on each storey of a level, and answers for a
 * single zone. The answer is zero unless the zone is the first of its storey and the level has a
 * row in the table, so a caller can ask about any zone of any level without checking first.
 */
#include "data/ambushes.h"

#include <algorithm>
#include <array>

#include "data/storeys.h"

namespace grimbolt {
namespace {

// One level's ambushes. The level is written as chapter and stage, and a storey that a row leaves
// out has no skeletons.
struct Ambushes {
  LevelId level;
  PerStorey<int> skeletons;
};

// Levels without an ambush have no row, such as the first stages of chapters 25, 27 and 29. The
// rows are searched one by one, so their order does not matter, but of two rows for the same level
// only the first would count.
constexpr auto ambushes = std::to_array<Ambushes>({
    {.level = {20, 1}, .skeletons = {.bottom = 3, .middle = 7, .top = 5}},
    {.level = {20, 2}, .skeletons = {.middle = 15, .top = 5}},
    {.level = {20, 3}, .skeletons = {.bottom = 2, .middle = 15, .top = 3}},
    {.level = {21, 1}, .skeletons = {.top = 5}},
    {.level = {21, 2}, .skeletons = {.bottom = 5, .top = 5}},
    {.level = {21, 3}, .skeletons = {.middle = 5}},
    {.level = {21, 4}, .skeletons = {.bottom = 2, .middle = 5}},
    {.level = {22, 1}, .skeletons = {.bottom = 3, .middle = 3, .top = 3}},
    {.level = {22, 2}, .skeletons = {.middle = 5}},
    {.level = {22, 3}, .skeletons = {.bottom = 5, .middle = 7, .top = 5}},
    {.level = {22, 4}, .skeletons = {.bottom = 3, .middle = 5, .top = 7}},
    {.level = {23, 1}, .skeletons = {.middle = 5, .top = 5}},
    {.level = {23, 2}, .skeletons = {.bottom = 5, .top = 5}},
    {.level = {23, 3}, .skeletons = {.top = 5}},
    {.level = {23, 4}, .skeletons = {.bottom = 5, .middle = 5, .top = 5}},
    {.level = {24, 1}, .skeletons = {.bottom = 5, .top = 5}},
    {.level = {24, 2}, .skeletons = {.bottom = 2, .middle = 5, .top = 5}},
    {.level = {24, 3}, .skeletons = {.middle = 2, .top = 5}},
    {.level = {24, 4}, .skeletons = {.bottom = 3, .middle = 5}},
    {.level = {25, 2}, .skeletons = {.bottom = 5, .middle = 3, .top = 5}},
    {.level = {25, 3}, .skeletons = {.middle = 5, .top = 5}},
    {.level = {25, 4}, .skeletons = {.bottom = 5, .middle = 5, .top = 5}},
    {.level = {25, 5}, .skeletons = {.bottom = 5, .top = 5}},
    {.level = {25, 6}, .skeletons = {.bottom = 2, .middle = 2}},
    {.level = {26, 1}, .skeletons = {.bottom = 2, .middle = 5, .top = 5}},
    {.level = {26, 2}, .skeletons = {.bottom = 1, .middle = 5, .top = 5}},
    {.level = {26, 3}, .skeletons = {.bottom = 3, .middle = 5, .top = 5}},
    {.level = {26, 4}, .skeletons = {.bottom = 3, .middle = 5, .top = 5}},
    {.level = {27, 2}, .skeletons = {.bottom = 5}},
    {.level = {27, 3}, .skeletons = {.middle = 5, .top = 5}},
    {.level = {27, 4}, .skeletons = {.bottom = 5, .middle = 2, .top = 5}},
    {.level = {28, 1}, .skeletons = {.bottom = 3}},
    {.level = {28, 2}, .skeletons = {.middle = 5}},
    {.level = {28, 3}, .skeletons = {.top = 5}},
    {.level = {28, 4}, .skeletons = {.bottom = 1, .top = 2}},
    {.level = {28, 5}, .skeletons = {.middle = 5, .top = 6}},
    {.level = {28, 6}, .skeletons = {.bottom = 5, .middle = 5, .top = 2}},
    {.level = {29, 2}, .skeletons = {.bottom = 5, .middle = 7, .top = 7}},
    {.level = {29, 3}, .skeletons = {.bottom = 3, .middle = 9, .top = 7}},
});

}  // namespace

int skeletons_in_ambush(LevelId level, int zone) {
  // Zones are numbered from 1, so the first of a storey leaves a remainder of 1. The boss zone is
  // excluded by name, whatever its remainder.
  const bool first_of_storey = zone % zones_per_storey == 1 && zone != boss_zone;
  const auto* row = std::ranges::find(ambushes, level, &Ambushes::level);
  // The row is read only after the test against end, as there is none to read for an unlisted
  // level. In level {20, 1} the first zone of the middle storey gives 7 and the zone after it
  // gives 0.
  return first_of_storey && row != ambushes.end() ? row->skeletons[storey_of_zone(zone)] : 0;
}

}  // namespace grimbolt
