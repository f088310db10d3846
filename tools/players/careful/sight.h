#pragma once

#include <optional>
#include <vector>

#include "data/storeys.h"
#include "items/item_button.h"

namespace grimbolt {

/// What a glance at a level shows. The careful player decides by this alone, so he knows nothing
/// of hidden mummies, coming ambushes, the enemies' life or the helmet's strength.
struct Sight {
  static Sight of(const Scene& scene);

  struct Button {
    Item item;
    int price;
    ItemButton::State state;
    Vec2 at;
  };

  struct PickUp {
    int worth;
    Vec2 at;
    Vec2 velocity;
  };

  /// The nearest room ahead of the hero that has somebody in it.
  struct Room {
    double distance;  ///< To its door; about 0 while he fights in the doorway.
    double strength;  ///< The life that such enemies are known to have, together.
    std::optional<Vec2> lamp;
    bool has_boss = false;
  };

  const Button* button(Item item) const;
  bool in_use(Item item) const;

  int life = 0;
  int vest = 0;
  bool helmet = false;
  bool has_bought_weapon = false;
  int purse = 0;
  bool lamps_marked = false;
  std::optional<Room> room;
  double way_to_boss = 0;  ///< How far he has yet to walk to the boss's door.
  std::vector<Button> buttons;
  std::vector<PickUp> pick_ups;
};

}  // namespace grimbolt
