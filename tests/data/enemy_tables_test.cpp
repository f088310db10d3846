/*
 * Checks the fixed tables behind the enemies: which weapon a soldier's roll gives, which weapons
 * the bosses carry, and how a lane corrects a height and picks a depth. Some tests try single
 * values at the edges of a band; others go through all_levels to show that two tables agree or
 * that no weapon is left out.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/bosses.h"
#include "data/enemy_panel.h"
#include "data/lanes.h"
#include "data/weapon_mix.h"

namespace grimbolt {
namespace {

TEST(WeaponMix, ARollFallsInTheBandOfItsLevel) {
  struct Case {
    LevelId level;
    int roll;
    Weapon weapon;
  };
  // A band includes its upper end: in level 3-1 a roll of 75 still gives a pistol, and 76 a
  // deagle.
  for (const auto& [level, roll, weapon] : {
           Case{{2, 3}, 100, Weapon::pistol},
           Case{{3, 1}, 75, Weapon::pistol},
           Case{{3, 1}, 76, Weapon::deagle},
           Case{{4, 3}, 56, Weapon::deagle},
           Case{{15, 1}, 80, Weapon::uzi},
           Case{{15, 1}, 81, Weapon::fast_shotgun},
           Case{{29, 3}, 88, Weapon::bazooka},
           Case{{29, 3}, 100, Weapon::minigun},
       }) {
    EXPECT_EQ(soldier_weapon(level, roll), weapon) << level.scene_name() << " roll " << roll;
  }
}

TEST(WeaponMix, HoldsTheWeaponsThatTheItemSelectScreenAnnounces) {
  for (const LevelId level : all_levels) {
    if (!level.has_item_choice()) continue;
    std::set<Weapon> carried;
    // Rolls count from 1 up to and including the number of sides.
    for (int roll = 1; roll <= weapon_roll_sides; ++roll) {
      carried.insert(soldier_weapon(level, roll));
    }
    const std::vector<Weapon> announced = EnemyPanel::of(level).soldier_weapons;
    // Compared as sets, so order and repeats do not matter, but a weapon missing on either side
    // fails.
    EXPECT_EQ(carried, std::set(announced.begin(), announced.end())) << level.scene_name();
  }
}

TEST(Bosses, EveryWeaponIsMetSoEveryAchievementCanBeEarned) {
  std::set<Weapon> met;
  for (const LevelId level : all_levels) met.insert(boss_of(level).weapon);
  EXPECT_EQ(met.size(), weapon_count);
  EXPECT_EQ(boss_of({8, 3}).life, 10000);
  EXPECT_EQ(boss_of({28, 2}).life, 2500);
}

TEST(Lanes, GiveDepthOnARowAndCatchANearMiss) {
  struct Case {
    Lane lane;
    double y;
    double ends_at;
    int depth;
  };
  // Distance alone does not decide: 700 is brought to 616 and 590 to 600, but 580 stays where it
  // is.
  for (const auto& [lane, y, ends_at, depth] : {
           Case{lanes::zombie.bottom, 616, 616, 1},
           Case{lanes::zombie.bottom, 600, 600, 33},
           Case{lanes::zombie.bottom, 605.5, 605.5, 17},
           Case{lanes::zombie.bottom, 700, 616, 17},
           Case{lanes::zombie.bottom, 590, 600, 17},
           Case{lanes::zombie.bottom, 580, 580, 17},
           Case{lanes::dog.top, 100, 217, 17},
           Case{lanes::dog.top, 255, 255, 17},
       }) {
    EXPECT_EQ(lane.snapped(y), ends_at) << y;
    // Depth is asked for the raw height, not the corrected one. So 590 gives 17 although it snaps
    // to 600, whose own depth is 33.
    EXPECT_EQ(lane.depth_at(y), depth) << y;
  }
}

}  // namespace
}  // namespace grimbolt
