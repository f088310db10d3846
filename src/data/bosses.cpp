/*
 * Keeps the weapon and the starting life of the boss of every level in one flat list, in playing
 * order. Chapters differ in length, with three, four or six stages, so a row's place depends on
 * all the rows before it: one added or dropped shifts every later boss. The assertion catches a
 * wrong total, but not a row that sits under the wrong chapter. Life does not simply rise with the
 * levels, as it falls from 10000 to 5500 between chapters 8 and 9.
 */
#include "data/bosses.h"

namespace grimbolt {
namespace {

using enum Weapon;

/// Weapon and life, stage by stage, under each chapter's number.
// clang-format off
constexpr auto bosses = std::to_array<LevelBoss>({
  /*  1 */ {pistol, 1500}, {pistol, 1500}, {pistol, 1500},
  /*  2 */ {pistol, 1700}, {pistol, 2000}, {pistol, 2000},
  /*  3 */ {deagle, 2200}, {deagle, 2300}, {deagle, 2300},
  /*  4 */ {deagle, 2300}, {deagle, 2400}, {deagle, 2500},
  /*  5 */ {deagle, 2700}, {deagle, 2700}, {deagle, 2700},
  /*  6 */ {deagle, 2700}, {deagle, 2700}, {deagle, 2700},
  /*  7 */ {shotgun, 2750}, {shotgun, 2750}, {shotgun, 5000},
  /*  8 */ {shotgun, 6000}, {shotgun, 9000}, {shotgun, 10000},
  /*  9 */ {shotgun, 5500}, {shotgun, 2800}, {shotgun, 2800},
  /* 10 */ {shotgun, 2850}, {shotgun, 2875}, {shotgun, 2900},
  /* 11 */ {uzi, 2750}, {uzi, 3100}, {uzi, 3000},
  /* 12 */ {uzi, 3000}, {uzi, 3000}, {uzi, 3000},
  /* 13 */ {uzi, 3000}, {shotgun, 3000}, {uzi, 3000},
  /* 14 */ {uzi, 2000}, {uzi, 2100}, {uzi, 2200},
  /* 15 */ {fast_shotgun, 1750}, {uzi, 2100}, {fast_shotgun, 2000},
  /* 16 */ {fast_shotgun, 2250}, {uzi, 2500}, {fast_shotgun, 2500},
  /* 17 */ {fast_shotgun, 2250}, {fast_shotgun, 2500}, {fast_shotgun, 2500},
  /* 18 */ {sniper, 2250}, {uzi, 2500}, {fast_shotgun, 2500},
  /* 19 */ {uzi, 2750}, {uzi, 2500}, {sniper, 2900},
  /* 20 */ {sniper, 3000}, {uzi, 3000}, {fast_shotgun, 3000},
  /* 21 */ {ak47, 1000}, {ak47, 1300}, {ak47, 1500}, {ak47, 3500},
  /* 22 */ {ak47, 1500}, {ak47, 1700}, {ak47, 1800}, {ak47, 1900},
  /* 23 */ {ak47, 1900}, {ak47, 1700}, {ak47, 1800}, {ak47, 1900},
  /* 24 */ {uzi, 1900}, {ak47, 1700}, {uzi, 1800}, {uzi, 1900},
  /* 25 */ {ak47, 1900}, {bazooka, 1800}, {ak47, 1800},
           {bazooka, 1700}, {ak47, 1800}, {ak47, 1900},
  /* 26 */ {bazooka, 2500}, {bazooka, 2700}, {bazooka, 2800}, {bazooka, 2900},
  /* 27 */ {bazooka, 2500}, {bazooka, 2700}, {bazooka, 2800}, {bazooka, 2900},
  /* 28 */ {minigun, 1100}, {minigun, 2500}, {minigun, 1100},
           {minigun, 1100}, {minigun, 1100}, {minigun, 1100},
  /* 29 */ {minigun, 2500}, {minigun, 2500}, {minigun, 2500},
});
// clang-format on

static_assert(bosses.size() == level_count);

}  // namespace

// Level numbers start at 1 and the list at 0. The first stage of chapter 20 follows 19 chapters of
// three stages, so it is level 58 and reads entry 57, the sniper with 3000. A number of 0 would
// wrap round to a huge index, which at rejects by throwing.
LevelBoss boss_of(LevelId level) { return bosses.at(static_cast<std::size_t>(level.number() - 1)); }

}  // namespace grimbolt
