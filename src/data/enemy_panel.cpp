/*
 * Works out which soldier weapons and which other enemy kinds a level's panel lists. Two fixed
 * tables hold the debuts: weapons go by chapter alone, kinds by exact level with a list of
 * exceptions. The panel is built by walking both tables from top to bottom, so its lists take
 * their order from the rows. The two lookups then search those finished lists and never go back to
 * the tables.
 */
#include "data/enemy_panel.h"

#include <algorithm>
#include <array>

#include "data/kinds.h"

namespace grimbolt {
namespace {

struct WeaponDebut {
  Weapon weapon;
  int first_chapter;
};

// Rows run by debut, not in the order of the weapon enum. The array's size is fixed by the weapon
// count, so a row left out would be filled with zeros, and a first chapter of 0 passes in every
// level.
constexpr std::array<WeaponDebut, weapon_count> weapon_debuts{{
    {.weapon = Weapon::pistol, .first_chapter = 8},
    {.weapon = Weapon::deagle, .first_chapter = 8},
    {.weapon = Weapon::shotgun, .first_chapter = 8},
    {.weapon = Weapon::uzi, .first_chapter = 11},
    {.weapon = Weapon::fast_shotgun, .first_chapter = 15},
    {.weapon = Weapon::sniper, .first_chapter = 18},
    {.weapon = Weapon::ak47, .first_chapter = 21},
    {.weapon = Weapon::bazooka, .first_chapter = 25},
    {.weapon = Weapon::minigun, .first_chapter = 28},
}};

template <class Value>
bool holds(const std::vector<Value>& values, Value value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace

const std::vector<EnemyDebut>& enemy_debuts() {
  // Levels are written {chapter, stage}.
  static const std::vector<EnemyDebut> debuts{
      {.kind = kinds::enemy_kopek, .first = {8, 1}, .absent_from = {{15, 3}}},
      {.kind = kinds::enemy_drone, .first = {12, 1}, .absent_from = {{29, 1}, {29, 2}, {29, 3}}},
      {.kind = kinds::enemy_zombi, .first = {16, 1}, .absent_from = {}},
      {.kind = kinds::enemy_sheep, .first = {18, 1}, .absent_from = {}},
      {.kind = kinds::enemy_skeleton_1,
       .first = {20, 1},
       .absent_from = {{25, 1}, {27, 1}, {29, 1}}},
      {.kind = kinds::enemy_mummy, .first = {22, 4}, .absent_from = {}},
      {.kind = kinds::enemy_guard, .first = {25, 4}, .absent_from = {{29, 1}, {29, 2}}},
      {.kind = kinds::enemy_golem, .first = {28, 4}, .absent_from = {}},
  };
  return debuts;
}

EnemyPanel EnemyPanel::of(LevelId level) {
  EnemyPanel panel;
  for (const WeaponDebut& debut : weapon_debuts) {
    // Chapter 16 gets five weapons: pistol, deagle, shotgun, uzi and fast shotgun. The stage plays
    // no part.
    if (level.chapter >= debut.first_chapter) panel.soldier_weapons.push_back(debut.weapon);
  }
  for (const EnemyDebut& debut : enemy_debuts()) {
    // An absence counts for that one level: dogs start at {8, 1}, skip {15, 3} and are back in the
    // level after it.
    if (level >= debut.first && !holds(debut.absent_from, level)) {
      panel.other_kinds.push_back(debut.kind);
    }
  }
  return panel;
}

bool EnemyPanel::shows(Weapon weapon) const { return holds(soldier_weapons, weapon); }
bool EnemyPanel::shows(Kind kind) const { return holds(other_kinds, kind); }

}  // namespace grimbolt
