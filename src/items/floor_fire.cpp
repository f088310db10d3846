/*
 * Picks one of three storeys from the hero's y and spawns seven `alev` bursts at that storey's
 * height.
 */
#include "items/floor_fire.h"

#include <array>

namespace grimbolt {
namespace {

constexpr std::array<double, 7> flame_xs{1120, 966, 812, 658, 504, 350, 196};
constexpr PerStorey<double> flame_y{.bottom = 625, .middle = 425, .top = 221};

// y grows downwards: 500 is still bottom, 499 and 300 are middle, 299 is top.
Storey storey_to_burn(double hero_y) {
  constexpr double bottom_from = 500;
  constexpr double middle_from = 300;
  if (hero_y >= bottom_from) return Storey::bottom;
  return hero_y >= middle_from ? Storey::middle : Storey::top;
}

}  // namespace

void set_floor_on_fire(const LevelEntity& buyer) {
  const double y = flame_y[storey_to_burn(buyer.degisken().playery)];
  for (const double x : flame_xs) buyer.scene().spawn<Burst>({x, y}, alev);
}

}  // namespace grimbolt
