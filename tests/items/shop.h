#pragma once

#include <initializer_list>
#include <string_view>

#include "enemies/enemy.h"
#include "hud/skor.h"
#include "items/item_button.h"
#include "support/test_game.h"

namespace grimbolt {

/// A level with the given items in its slots and an empty purse. The hero is
/// kept at his starting place while the test waits, so that a long cool-down does not walk him
/// through the level.
class Shop : public TestGame {
 public:
  using State = ItemButton::State;

  static constexpr double start_x = 1240;

  explicit Shop(std::initializer_list<Item> items, std::string_view layout = "");

  Skor& purse() const { return Skor::of(scene()); }
  ItemButton& button(Item item) const;

  void wait(int steps);
  /// Waits until the item's button is in that state, and tells how many steps that took.
  int wait_for(Item item, State state);
  /// Earns the price and waits until the item is on sale.
  void save_up_for(Item item);
  /// Saves up for the item and taps its button.
  void buy(Item item);

  /// Sets an enemy of zone 1 down on the bottom floor.
  Enemy& add_enemy(Kind kind, double x) const;
};

}  // namespace grimbolt
