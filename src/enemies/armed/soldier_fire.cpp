/*
 * Turns a soldier's weapon, stance, facing and light into the volley he is about to fire. The
 * constants give a muzzle offset and two lists of elevations, one for light and one for dark, for
 * each way of holding a gun. gun_enemy() chooses a row, copies from it, adjusts the copy for a few
 * special shots and returns the result. Nothing is kept between calls, so light and facing are
 * read anew for each shot.
 */
#include "enemies/armed/soldier_fire.h"

#include "enemies/aim.h"

namespace grimbolt {
namespace {

// Light narrows the scatter: here it runs from -5 to 5, and in the dark from -21 to 11.
constexpr Aim pistol_standing{.lit = {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5},
                              .dark = {-21, -19, -13, -11, -9, -5, 1, 3, 5, 6, 7, 9, 10, 11}};
constexpr Aim pistol_crouching{
    .lit = pistol_standing.lit,
    .dark = {-13, -11, -10, -9, -7, -6, -4, -1, 1, 5, 6, 7, 10, 11, 13, 14}};
// Differs from the list above only in its lowest value, -12 for -13. Its sixteen values are as
// many as a Choices holds; a seventeenth would make at() fail, which in a constant stops the
// build.
constexpr Choices pistol_crouching_dark_leftward{-12, -11, -10, -9, -7, -6, -4, -1,
                                                 1,   5,   6,   7,  10, 11, 13, 14};

// In the dark it borrows the pistol's list, so an edit there changes both guns.
constexpr Aim deagle_standing{.lit = {-4, -3, -2, -1, 0, 1, 2, 3, 4}, .dark = pistol_standing.dark};
constexpr Aim deagle_crouching{.lit = deagle_standing.lit, .dark = pistol_crouching.dark};

// Both lists leave out the middle: the lit one jumps from -3 to 3, the dark one from -5 to 4, so
// no pick is near level.
constexpr Aim shotgun_standing{.lit = {-9, -8, -7, -6, -5, -4, -3, 3, 4, 5, 6, 7, 8, 9},
                               .dark = {-21, -19, -13, -11, -9, -5, 4, 5, 6, 7, 9, 10, 11}};
constexpr Aim shotgun_crouching{
    .lit = {-9, -8, -7, -6, -5, -4, -3, 4, 5, 6, 7, 8, 9, 11},
    .dark = {-13, -11, -10, -9, -7, -6, -4, 7, 8, 9, 11, 15, 17, 20, 22}};

constexpr Aim automatic_standing{.lit = {-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7},
                                 .dark = {-14, -12, -10, -8, -6, 2, 3, 6, 7, 8}};
constexpr Aim automatic_crouching{.lit = automatic_standing.lit,
                                  .dark = {-10, -8, -6, -4, -2, 4, 5, 7, 9, 10}};

constexpr Aim minigun_aim{.lit = {-7, -6, -5, -4, -3, -2, 0, 2, 4, 5, 6, 7, 8, 9},
                          .dark = {-16, -14, -12, -10, -8, -6, 2, 3, 6, 7, 8, 10}};

constexpr Aim sniper_standing{.lit = {-3, -2, -1, 0, 1, 2, 3, 4},
                              .dark = {-19, -13, -11, -9, -5, 1, 3, 5, 6, 7, 9}};
constexpr Aim sniper_crouching{.lit = {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7},
                               .dark = {-9, -7, -6, -4, -1, 5, 6, 7, 10, 11, 13}};

constexpr Aim bazooka_standing{.lit = {-3, -2, -1, 0, 1, 2, 3}, .dark = {-3, 3, 4, 5, 7, 9, 11}};
constexpr Aim bazooka_crouching{.lit = {-1, 0, 1, 2, 3, 4, 5}, .dark = {-3, 5, 7, 9, 11, 13, 14}};

struct Hold {
  Vec2 muzzle;
  // A reference lets rows share one table, as the two shotguns do. It must name an object of
  // static storage, like the constants above, or the constexpr table below could not be built.
  const Aim& aim;
};

struct Holds {
  Hold standing;
  Hold crouching;
};

// clang-format off
constexpr PerWeapon<Holds> holds{{
  {.standing = {{45, -28}, pistol_standing},    .crouching = {{43, -15}, pistol_crouching}},
  {.standing = {{35, -26}, deagle_standing},    .crouching = {{35, -20}, deagle_crouching}},
  {.standing = {{40,  -7}, shotgun_standing},   .crouching = {{38,   5}, shotgun_crouching}},
  {.standing = {{33, -13}, shotgun_standing},   .crouching = {{31,   5}, shotgun_crouching}},    // fast
  {.standing = {{40, -26}, automatic_standing}, .crouching = {{40,  -9}, automatic_crouching}},  // uzi
  {.standing = {{45, -23}, automatic_standing}, .crouching = {{45,  -2}, automatic_crouching}},  // ak47
  {.standing = {{44, -10}, minigun_aim},        .crouching = {{44, -10}, minigun_aim}},
  {.standing = {{59, -26}, sniper_standing},    .crouching = {{59,  -9}, sniper_crouching}},
  {.standing = {{35, -26}, bazooka_standing},   .crouching = {{35, -28}, bazooka_crouching}},
}};
// clang-format on

constexpr double deagle_lit_crouch_rightward_dy = -10;
constexpr double fast_shotgun_dark_dy = -12;

bool has_light(const Enemy& soldier, Weapon weapon) {
  // A sniper makes do with any lamp in the building; a pistol gains nothing from the boss's.
  if (weapon == Weapon::sniper) return soldier.scene().exists(kinds::lamba);
  return fight_is_lit(soldier, weapon == Weapon::pistol ? boss_zone - 1 : boss_zone);
}

}  // namespace

Volley gun_enemy(const Enemy& soldier, Weapon weapon, Stance stance) {
  const bool lit = has_light(soldier, weapon);
  const bool crouching = stance == Stance::crouching;
  const bool rightward = soldier.facing == Facing::right;
  const Hold& hold = crouching ? holds[weapon].crouching : holds[weapon].standing;
  Vec2 muzzle = hold.muzzle;
  // A copy, like the muzzle, so the exceptions below leave the shared rows as they are.
  Choices elevations = lit ? hold.aim.lit : hold.aim.dark;

  // Three shots differ a little from their rows.
  const bool handgun = weapon == Weapon::pistol || weapon == Weapon::deagle;
  // Covers the deagle too, because its dark crouching list is the pistol's.
  if (handgun && crouching && !lit && !rightward) elevations = pistol_crouching_dark_leftward;
  // Raises y from the row's -20 to -10, so the shot starts lower. The three conditions exclude one
  // another, so their order does not matter.
  if (weapon == Weapon::deagle && crouching && lit && rightward) {
    muzzle.y = deagle_lit_crouch_rightward_dy;
  }
  if (weapon == Weapon::fast_shotgun && !crouching && !lit) muzzle.y = fast_shotgun_dark_dy;

  return {.weapon = weapon, .side = soldier.facing, .muzzle = muzzle, .elevations = elevations};
}

}  // namespace grimbolt
