#pragma once

#include <string_view>

#include "data/items.h"

namespace grimbolt {

/// How the item-select screen presents an item.
struct ItemCard {
  Item item;
  std::string_view type;  ///< The stem of its offer's and its chosen icon's type names.
  /// Also a finger that slides on to it picks it, or puts it back.
  bool takes_held_press = false;
  SpriteId offered;
  SpriteId taken;
  TextId name;
  TextId brief;  ///< What it does, in two or three short lines.
};

/// Throws `std::out_of_range` for `Item::none`.
const ItemCard& item_card(Item item);

}  // namespace grimbolt
