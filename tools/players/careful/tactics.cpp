#include "players/careful/tactics.h"

#include <algorithm>
#include <array>

// He keeps himself alive first, then buys force in proportion to the room ahead, holding back what
// he will want at the boss's door, and in every spare moment he gathers points.

namespace grimbolt {
namespace {

using enum Item;

/// The hero walks a unit a step, so these distances to a door are times as well.
constexpr double arm_within = 40;
constexpr double dress_within = 140;

/// From these strengths on, a room is worth a cheap gun, the best gun, and a boost as well. Points
/// come by the hit, so a boost that shortens a lesser fight costs more than its price.
constexpr double busy_room = 300;
constexpr double hard_room = 900;
constexpr double brutal_room = 2400;

constexpr int in_danger_below = 40;
constexpr int rainy_day_purse = 13;

constexpr double hud_bottom = 112;

struct Cure {
  Item item;
  int up_to_life;
};
constexpr std::array cures{Cure{.item = can50, .up_to_life = 50},
                           Cure{.item = can25, .up_to_life = 72}};

struct Vest {
  Item item;
  int up_to_strength;
};
constexpr std::array vests{Vest{.item = double_celik, .up_to_strength = 10},
                           Vest{.item = celikyelek, .up_to_strength = 25}};

constexpr std::array guns_by_force{minigun, fast_shoutgun, shoutgun, deagle};
constexpr std::array guns_by_price{deagle, shoutgun, fast_shoutgun, minigun};

class Tactics {
 public:
  explicit Tactics(const Sight& sight) : sight_(sight) {}

  std::optional<Vec2> purchase() {
    for (const Cure& cure : cures) {
      if (sight_.life <= cure.up_to_life) want(cure.item);
    }
    if (!sight_.room) return choice_;
    const Sight::Room& room = *sight_.room;
    if (room.distance <= arm_within) arm_for(room);
    if (room.distance <= dress_within) dress_for(room);
    return choice_;
  }

 private:
  void arm_for(const Sight::Room& room) {
    want(puan_artir);
    if (room.strength >= hard_room) {
      want_gun(guns_by_force);
    } else if (room.strength >= busy_room) {
      want_gun(guns_by_price, rainy_day_purse);
    }
    if (room.strength >= brutal_room) {
      // A headshot's flat damage would take the place of the boost's greater one.
      if (!sight_.in_use(headshot)) want_for_now(hasar_artis);
      if (!sight_.in_use(hasar_artis)) want_for_now(headshot);
    }
    if (!room.has_boss) return;
    want(swat_kalkan);
    want(keskin_nisan, rainy_day_purse);
  }

  void dress_for(const Sight::Room& room) {
    for (const Vest& vest : vests) {
      if (sight_.vest <= vest.up_to_strength) want(vest.item);
    }
    if (!sight_.helmet) want(kask);
    if (room.has_boss && room.lamp && !sight_.lamps_marked) want(lambasondurme, rainy_day_purse);
  }

  void want_gun(std::span<const Item> guns, int keep = 0) {
    if (sight_.has_bought_weapon) return;
    for (const Item gun : guns) want_for_now(gun, keep);
  }

  /// Buys it for this room, unless it would still be cooling down at the boss's door.
  void want_for_now(Item item, int keep = 0) {
    const bool back_in_time = sight_.way_to_boss > item_info(item).cool_down_steps;
    if (back_in_time || sight_.room->has_boss || sight_.life < in_danger_below) want(item, keep);
  }

  /// The first thing that he wants and can have is his choice.
  void want(Item item, int keep = 0) {
    const Sight::Button* button = choice_ ? nullptr : sight_.button(item);
    if (button == nullptr || button->state != ItemButton::State::ready) return;
    if (sight_.purse - button->price >= keep) choice_ = button->at;
  }

  const Sight& sight_;
  std::optional<Vec2> choice_;
};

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
  if (sight.lamps_marked && sight.room && sight.room->lamp) return Target{*sight.room->lamp};
  if (const std::optional<Vec2> button = Tactics(sight).purchase()) return Target{*button};
  return best_pick_up(sight, delay);
}

}  // namespace grimbolt
