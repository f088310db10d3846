#pragma once

#include "data/weapons.h"

namespace grimbolt {

/// What an enemy's bullet does to the hero, by where a roll of 1..100 makes it land.
struct HitValues {
  int kafai = 0;    ///< The largest roll that hits the head.
  int vucuti = 0;   ///< The largest roll that hits the body; every higher roll hits the legs.
  int kafah = 0;    ///< Life lost by a bare head.
  int vucuth = 0;   ///< Life lost by a bare body.
  int digerh = 0;   ///< Life lost by the legs.
  int kalkanh = 0;  ///< What the helmet or the vest loses in place of the life.
};

/// What one of the enemies' weapons does.
struct EnemyGun {
  struct {
    int least;
    int most;
  } interval;  ///< Steps from one shot to the next. Each shooter rolls his own, for life.
  HitValues hit;
};

/// The enemies' weapon table. The bazooka fires no bullets: its rocket has its own damage.
// clang-format off
inline constexpr PerWeapon<EnemyGun> egun{{
  {.interval = {15, 20}, .hit = {.kafai = 15, .vucuti = 73, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  5}},  // pistol
  {.interval = {15, 20}, .hit = {.kafai = 15, .vucuti = 74, .kafah =  3, .vucuth = 2, .digerh = 2, .kalkanh =  6}},  // deagle
  {.interval = {30, 35}, .hit = {.kafai = 10, .vucuti = 50, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  3}},  // shotgun
  {.interval = {15, 20}, .hit = {.kafai = 10, .vucuti = 50, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  3}},  // fast shotgun
  {.interval = { 5,  6}, .hit = {.kafai = 10, .vucuti = 60, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  4}},  // uzi
  {.interval = { 3,  4}, .hit = {.kafai =  5, .vucuti = 49, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  3}},  // ak47
  {.interval = { 2,  3}, .hit = {.kafai =  3, .vucuti = 40, .kafah =  3, .vucuth = 2, .digerh = 1, .kalkanh =  2}},  // minigun
  {.interval = {30, 35}, .hit = {.kafai = 25, .vucuti = 85, .kafah = 10, .vucuth = 7, .digerh = 4, .kalkanh = 10}},  // sniper
  {.interval = {60, 65}},  // bazooka
}};
// clang-format on

}  // namespace grimbolt
