/*
 * Builds a level from the item list and the layout text, and turns waiting, saving and buying into
 * loops of single game steps.
 */
#include "items/shop.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/lanes.h"

namespace grimbolt {

Shop::Shop(std::initializer_list<Item> items, std::string_view layout) {
  std::string buttons;
  for (const Item item : items) buttons += fmt::format("'{}', ", item_info(item).button);
  open_level(fmt::format("buttons = [{}]\n{}", buttons, layout));
  // Takes away whatever the level starts with, so tests can compare with exact sums.
  purse().spend(purse().point());
}

ItemButton& Shop::button(Item item) const {
  for (ItemButton& button : scene().all<ItemButton>(ItemButton::own_kind)) {
    if (button.item() == item) return button;
  }
  throw std::runtime_error("the item has no button");
}

void Shop::wait(int steps) {
  for (int done = 0; done < steps; ++done) {
    // Put back before each step, so he can stray by one step's walk at most.
    put_hero(Storey::bottom, start_x);
    step();
  }
}

int Shop::wait_for(Item item, State state) {
  constexpr int patience = 3000;
  for (int steps = 0; steps < patience; ++steps) {
    // Looked at before waiting, so a button that is already in that state gives 0.
    if (button(item).state() == state) return steps;
    wait(1);
  }
  throw std::runtime_error("the button never came to that state");
}

void Shop::save_up_for(Item item) {
  purse().earn(item_info(item).price);
  wait_for(item, State::ready);
}

void Shop::buy(Item item) {
  save_up_for(item);
  tap(button(item));
}

Enemy& Shop::add_enemy(Kind kind, double x) const {
  constexpr int middle_row = 8;
  // The cast is not checked: `kind` must be that of an enemy.
  return static_cast<Enemy&>(
      scene().spawn(kind, {x, placing_y(kind, Storey::bottom, middle_row)}, 1));
}

}  // namespace grimbolt
