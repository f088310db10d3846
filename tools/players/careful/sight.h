#pragma once

#include <optional>
#include <vector>

#include "data/storeys.h"
#include "items/item_button.h"
#include "players/careful/person.h"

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

  /// Something on his floor ahead of him: a trap or a mine.
  struct Ahead {
    Vec2 at;
    double distance;
  };

  struct NextTunnel {
    double strength = 0;  ///< Of the enemies that it would take him past.
    bool on_his_floor = false;
  };

  /// The nearest room ahead of the hero that has somebody in it.
  struct Room {
    double distance;  ///< To its door; about 0 while he fights in the doorway.
    double length;    ///< From its door to its far post, or to the end of what he can see.
    double strength;  ///< The life that such enemies are known to have, together.
    int enemies = 0;
    int rushers = 0;   ///< Those who come at him to bite, strike or burst.
    int shooters = 0;  ///< Those who fire or throw at him.
    int tough = 0;     ///< Those who take many hits.
    std::optional<Vec2> lamp;
    std::optional<Vec2> trap;  ///< A trap in the room.
    double on_trap = 0;        ///< The strength of those who stand and shoot on it or next to it.
    std::optional<Vec2> mine;  ///< A mine that its enemies will walk over.
    std::vector<Target> foes;  ///< Those without a clock bomb over them, the toughest first.
    bool has_boss = false;
  };

  const Button* button(Item item) const;
  bool in_use(Item item) const;
  /// Whether its button would sell it now: cooled down, not in use, and within his purse.
  bool on_sale(Item item) const;
  /// Whether he is fighting the room, or about to.
  bool at_door(double within) const { return room && room->distance <= within; }

  int life = 0;
  int vest = 0;
  bool helmet = false;
  bool has_bought_weapon = false;
  int purse = 0;
  bool lamps_marked = false;
  bool mines_marked = false;
  bool traps_marked = false;
  bool crawl_armed = false;
  std::optional<Room> room;
  std::optional<Ahead> trap;  ///< The nearest trap ahead on his floor.
  std::optional<Ahead> mine;  ///< The nearest mine ahead on his floor.
  double on_floor = 0;        ///< The strength of all the enemies ahead on his floor.
  double way_to_boss = 0;     ///< How far he has yet to walk to the boss's door.
  NextTunnel next_tunnel;
  std::vector<Button> buttons;
  std::vector<PickUp> pick_ups;
};

}  // namespace grimbolt
