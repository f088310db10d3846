/*
 * Counts purchases and their uses from changes between steps. watch() sees a button enter in_use,
 * marks the purchase as waiting, and asks took_hold() whether its effect shows yet. It must run
 * once per step, in order, or changes are missed.
 */
#include "players/item_uses.h"

#include <iterator>

#include "items/item_effects.h"

namespace grimbolt {
namespace {

/// The items that work the moment they are bought.
constexpr std::array at_once{Item::can25, Item::can50, Item::celikyelek, Item::double_celik,
                             Item::kask};

}  // namespace

void ItemUses::add(const ItemUses& other) {
  for (std::size_t item = 0; item < counts.size(); ++item) {
    counts[item].bought += other.counts[item].bought;
    counts[item].used += other.counts[item].used;
  }
}

bool ItemWatch::took_hold(Item item, const Degisken& level, bool fighting, bool new_marker) const {
  if (std::ranges::find(at_once, item) != at_once.end()) return true;
  if (item == Item::elec) return !level.elec_click;
  if (item == Item::bomba) return new_marker;
  const Awaited& awaited = effect_of(item).until_spent;
  // A flag counts as soon as it differs from the awaited value; without a flag, a running fight is
  // enough.
  if (awaited.flag != nullptr) return level.*awaited.flag != awaited.value;
  return fighting;
}

void ItemWatch::watch(const Scene& scene, const Degisken& level, bool fighting) {
  const auto markers = std::ranges::distance(scene.all(kinds::geri_sayim));
  for (const ItemButton& button : scene.all<ItemButton>(ItemButton::own_kind)) {
    const Item item = button.item();
    Button& seen = buttons_.at(static_cast<std::size_t>(item));
    const bool bought =
        button.state() == ItemButton::State::in_use && seen.state != ItemButton::State::in_use;
    seen.state = button.state();
    if (bought) {
      ++uses.of(item).bought;
      seen.waiting = true;
    }
    // What lasts a while must meet its fight before the use runs out.
    const bool lasting = effect_of(item).until_spent.flag == nullptr && item != Item::elec;
    // This comes before the check below, so a fight that begins after the button has left in_use
    // earns no use.
    if (lasting && seen.state != ItemButton::State::in_use) seen.waiting = false;
    if (seen.waiting && took_hold(item, level, fighting, markers > markers_)) {
      ++uses.of(item).used;
      seen.waiting = false;
    }
  }
  // Updated after the loop, so that every button compares with the count of the step before.
  markers_ = markers;
}

}  // namespace grimbolt
