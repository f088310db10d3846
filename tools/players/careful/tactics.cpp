#include "players/careful/tactics.h"

#include "players/careful/rules/shopper.h"

// He finishes what he has bought first, unless he is close to death, then keeps himself alive, then
// buys for the room ahead in proportion to it, holding back what he will want at the boss's door,
// and in every spare moment he gathers points.

namespace grimbolt {
namespace {

constexpr double hud_bottom = 112;

std::optional<Vec2> purchase(const Sight& sight) {
  Shopper shop(sight);
  keep_alive(shop);
  arm(shop);
  bring_charges(shop);
  clear_the_way(shop);
  boost(shop);
  return shop.choice();
}

/// The richest pick-up, and of those the oldest; he aims at where it is drifting to.
std::optional<Target> best_pick_up(const Sight& sight, int delay) {
  std::optional<Target> best;
  int best_worth = 0;
  for (const Sight::PickUp& pick_up : sight.pick_ups) {
    const Vec2 aim = pick_up.at + pick_up.velocity * delay;
    const bool over_buttons = aim.y < hud_bottom;
    if (pick_up.worth <= best_worth || over_buttons || !view.contains(aim)) continue;
    best = Target{.at = pick_up.at, .velocity = pick_up.velocity};
    best_worth = pick_up.worth;
  }
  return best;
}

}  // namespace

std::optional<Target> next_tap(const Sight& sight, int delay) {
  // Near death he heals before he taps anything in the level.
  if (sight.life < in_danger_below) {
    Shopper shop(sight);
    keep_alive(shop);
    if (const std::optional<Vec2> cure = shop.choice()) return Target{*cure};
  }
  if (const std::optional<Target> picked = pick(sight)) return picked;
  if (const std::optional<Vec2> button = purchase(sight)) return Target{*button};
  return best_pick_up(sight, delay);
}

}  // namespace grimbolt
