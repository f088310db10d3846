/*
 * Works directly on the game's own slots, where Item::none marks a free one, so the choice is
 * never copied.
 */
#include "select/is_var.h"

#include <algorithm>

#include "data/game_state.h"

namespace grimbolt {

void IsVar::on_create() {
  set_sprite("spr_is_board"_sprite);
  slots().fill(Item::none);
}

ChosenItems& IsVar::slots() const { return game().globals.items; }

bool IsVar::holds(Item item) const { return std::ranges::find(slots(), item) != slots().end(); }

Vec2 IsVar::pick(Item item) {
  // With no free slot this is the slot count, and at() throws before anything has changed.
  const auto slot = std::ranges::find(slots(), Item::none) - slots().begin();
  slots().at(slot) = item;
  aciklama_ = item;
  return item_slots.at(slot);
}

void IsVar::put_back(Item item) {
  std::ranges::replace(slots(), item, Item::none);
  aciklama_ = Item::none;
}

}  // namespace grimbolt
