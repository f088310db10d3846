#include "players/careful/rules/shopper.h"

// Once a lamp, a mine or a trap shows its marker, the next tap on one of them uses up what he
// bought, so he taps the one that he bought it for. While the clock bomb lasts, each tap on an
// enemy hangs a bomb over him: the toughest first.

namespace grimbolt {

std::optional<Target> pick(const Sight& sight) {
  const Sight::Room* room = sight.room ? &*sight.room : nullptr;
  if (sight.lamps_marked && room && room->lamp) return Target{*room->lamp};
  if (sight.mines_marked && room && room->mine) return Target{*room->mine};
  if (sight.traps_marked) {
    if (sight.in_use(Item::elec) && room && room->trap) return Target{*room->trap};
    if (sight.trap) return Target{sight.trap->at};
  }
  if (sight.in_use(Item::bomba) && room && !room->foes.empty()) return room->foes.front();
  return std::nullopt;
}

}  // namespace grimbolt
