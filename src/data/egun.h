#pragma once

#include "data/weapons.h"

namespace grimbolt {

/// What an enemy's bullet does to the hero.
struct BulletHit {
  struct {
    int head;
    int body;
  } up_to;  ///< The largest roll that hits that place; every higher roll hits the legs.
  struct {
    int head;
    int body;
    int legs;
  } life;      ///< Life lost where no armour covers the place.
  int armour;  ///< Lost from the helmet or the vest instead, where one does.
};

/// What one of the enemies' weapons does.
struct EnemyGun {
  struct {
    int least;
    int most;
  } interval;  ///< Steps from one shot to the next. Each shooter rolls his own, for life.
  BulletHit hit;
};

/// The enemies' weapon table. The bazooka fires no bullets: its rocket has its own damage.
// clang-format off
inline constexpr PerWeapon<EnemyGun> egun{{{
  {.interval = {15, 20}, .hit = {.up_to = {.head = 15, .body = 73}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  5}},  // pistol
  {.interval = {15, 20}, .hit = {.up_to = {.head = 15, .body = 74}, .life = {.head =  3, .body = 2, .legs = 2}, .armour =  6}},  // deagle
  {.interval = {30, 35}, .hit = {.up_to = {.head = 10, .body = 50}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  3}},  // shotgun
  {.interval = {15, 20}, .hit = {.up_to = {.head = 10, .body = 50}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  3}},  // fast shotgun
  {.interval = { 5,  6}, .hit = {.up_to = {.head = 10, .body = 60}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  4}},  // uzi
  {.interval = { 3,  4}, .hit = {.up_to = {.head =  5, .body = 49}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  3}},  // ak47
  {.interval = { 2,  3}, .hit = {.up_to = {.head =  3, .body = 40}, .life = {.head =  3, .body = 2, .legs = 1}, .armour =  2}},  // minigun
  {.interval = {30, 35}, .hit = {.up_to = {.head = 25, .body = 85}, .life = {.head = 10, .body = 7, .legs = 4}, .armour = 10}},  // sniper
  {.interval = {60, 65}},  // bazooka
}}};
// clang-format on

}  // namespace grimbolt
