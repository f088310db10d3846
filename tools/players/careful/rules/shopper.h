#pragma once

#include <optional>

#include "players/careful/sight.h"

namespace grimbolt {

// How he sizes up the room ahead, by the life that its enemies are known to have together. From
// these strengths on a room is worth a cheap gun, the best gun, and everything he has.
inline constexpr double busy_room = 300;
inline constexpr double hard_room = 900;
inline constexpr double brutal_room = 2400;

/// The hero walks a unit a step, so these distances to a door are times as well: what acts in the
/// fight is bought at the door, and what he wears or clears away a little before it.
inline constexpr double arm_within = 40;
inline constexpr double dress_within = 140;

inline constexpr int in_danger_below = 40;
/// What he keeps back for a health pack when he buys anything that he could do without.
inline constexpr int rainy_day_purse = 13;

/// Goes through what he might buy, the most urgent first; the first that he wants and can have is
/// his choice for this glance.
class Shopper {
 public:
  explicit Shopper(const Sight& sight) : sight(sight) {}

  /// Wants it if it is on sale and leaves `keep` in the purse.
  void want(Item item, int keep = 0);
  /// Wants it for this room, unless it would still be cooling down at the boss's door.
  void want_for_now(Item item, int keep = 0);
  /// Wants it for now, as one of the extras for which he keeps a health pack's price back, and
  /// the crawl's while a tunnel lies ahead.
  void want_extra(Item item) { want_for_now(item, extras_keep()); }

  std::optional<Vec2> choice() const { return choice_; }

  const Sight& sight;

 private:
  int extras_keep() const;

  std::optional<Vec2> choice_;
};

// The rules of use, a family of items to each.
void keep_alive(Shopper& shop);     ///< Health, armour and the riot shield.
void clear_the_way(Shopper& shop);  ///< The lamp-out, the crawl, mines, traps, walk-and-fire.
void bring_charges(Shopper& shop);  ///< Grenades, dynamite, the clock bomb and floor fire.
void arm(Shopper& shop);            ///< The guns.
void boost(Shopper& shop);          ///< What sharpens his fire, or blunts theirs, for a while.

/// What an item that he has bought waits for him to tap: a lamp, a mine, a trap or an enemy.
std::optional<Target> pick(const Sight& sight);

}  // namespace grimbolt
