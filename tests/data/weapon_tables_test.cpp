#include <gtest/gtest.h>

#include "data/weapons.h"

namespace grimbolt {
namespace {

/// Whether a table of these rows can be written at all.
template <int... Rows>
concept WeaponTable = requires {
  PerWeapon<int>{{Rows...}};
};

// A table that forgets a weapon would leave its row empty, and the weapon would do nothing.
static_assert(WeaponTable<1, 2, 3, 4, 5, 6, 7, 8, 9>);
static_assert(!WeaponTable<1, 2, 3, 4, 5, 6, 7, 8>, "a table with a row missing must not build");
static_assert(!WeaponTable<1, 2, 3, 4, 5, 6, 7, 8, 9, 10>);

TEST(WeaponTables, KeepTheirRowsInTheOrderOfTheWeapons) {
  constexpr PerWeapon<int> numbers{{0, 1, 2, 3, 4, 5, 6, 7, 8}};
  EXPECT_EQ(numbers[Weapon::pistol], 0);
  EXPECT_EQ(numbers[Weapon::minigun], 6);
  EXPECT_EQ(numbers[Weapon::bazooka], 8);
}

}  // namespace
}  // namespace grimbolt
