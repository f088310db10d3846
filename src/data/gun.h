#pragma once

#include "data/weapons.h"

namespace grimbolt {

/// Where a shot lands is rolled from 1 to this.
inline constexpr int hit_roll_sides = 100;

enum class HitPlace { head, body, legs };

/// What one of the hero's weapons does.
struct Gun {
  int interval;  ///< Steps from one shot to the next.
  struct {
    int head;
    int body;
  } up_to;  ///< The largest roll that hits that place; every higher roll hits the legs.
  struct {
    int head;
    int body;
    int legs;
  } damage;

  constexpr HitPlace place(int roll) const {
    if (roll <= up_to.head) return HitPlace::head;
    return roll <= up_to.body ? HitPlace::body : HitPlace::legs;
  }

  constexpr int damage_at(HitPlace hit) const {
    if (hit == HitPlace::head) return damage.head;
    return hit == HitPlace::body ? damage.body : damage.legs;
  }
};

/// The hero's weapon table.
// clang-format off
inline constexpr PerWeapon<Gun> gun{{
  {.interval = 15, .up_to = {.head = 10, .body = 73}, .damage = {.head = 100, .body =  34, .legs =  24}},  // pistol
  {.interval = 12, .up_to = {.head = 20, .body = 80}, .damage = {.head = 130, .body =  55, .legs =  50}},  // deagle
  {.interval = 25, .up_to = {.head = 15, .body = 70}, .damage = {.head = 150, .body =  60, .legs =  55}},  // shotgun
  {.interval = 13, .up_to = {.head = 15, .body = 70}, .damage = {.head = 100, .body =  60, .legs =  55}},  // fast shotgun
  {.interval =  5, .up_to = {.head = 10, .body = 65}, .damage = {.head = 100, .body =  35, .legs =  30}},  // uzi
  {.interval =  3, .up_to = {.head =  7, .body = 49}, .damage = {.head = 100, .body =  34, .legs =  24}},  // ak47
  {.interval =  2, .up_to = {.head =  5, .body = 55}, .damage = {.head = 100, .body =  35, .legs =  30}},  // minigun
  {.interval = 25, .up_to = {.head = 25, .body = 65}, .damage = {.head = 190, .body =  80, .legs =  49}},  // sniper
  {.interval = 45, .up_to = {.head = 24, .body = 34}, .damage = {.head = 100, .body = 100, .legs = 100}},  // bazooka
}};
// clang-format on

}  // namespace grimbolt
