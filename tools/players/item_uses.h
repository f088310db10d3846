#pragma once

#include <array>
#include <cstddef>

#include "items/item_button.h"
#include "runtime/scene/scene.h"
#include "world/degisken.h"

namespace grimbolt {

/// Room for every item, by its number.
inline constexpr std::size_t item_numbers = static_cast<std::size_t>(Item::yurume_ates) + 1;

/// How often each item was bought, and how often a purchase did what it is for.
struct ItemUses {
  struct Count {
    int bought = 0;
    int used = 0;
  };

  Count& of(Item item) { return counts.at(static_cast<std::size_t>(item)); }
  const Count& of(Item item) const { return counts.at(static_cast<std::size_t>(item)); }
  void add(const ItemUses& other);

  std::array<Count, item_numbers> counts{};
};

/// Follows the item buttons of one run, step by step. A purchase is used when its effect takes
/// hold: a tunnel crawled, a mine armed, a trap taken away or turned on, a lamp put out, a charge
/// thrown, a clock bomb hung on an enemy; health and armour at once; what lasts a while, and the
/// floor fire, if a fight goes on during its use.
class ItemWatch {
 public:
  void watch(const Scene& scene, const Degisken& level, bool fighting);

  ItemUses uses;

 private:
  bool took_hold(Item item, const Degisken& level, bool fighting, bool new_marker) const;

  struct Button {
    ItemButton::State state = ItemButton::State::cooling;
    bool waiting = false;  ///< A purchase whose effect has not yet taken hold.
  };
  std::array<Button, item_numbers> buttons_{};
  long markers_ = 0;
};

}  // namespace grimbolt
