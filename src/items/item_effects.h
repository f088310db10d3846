#pragma once

#include <optional>

#include "data/items.h"
#include "items/popups.h"
#include "world/level_entity.h"

namespace grimbolt {

/// A field of the level's record that an item sets to wait for the one event that uses it up.
struct Awaited {
  bool Degisken::*flag = nullptr;
  bool value = true;  ///< What it holds while it waits.
};

/// What buying an item does. Most items only write to the level's record; what that changes in the
/// fight is up to whoever reads the field.
struct ItemEffect {
  /// At the purchase.
  void begin(const LevelEntity& button) const;
  /// Takes back what lasts only as long as the use.
  void end(Degisken& degisken) const;
  /// Whether what it set still waits to be used. A second purchase meanwhile would buy nothing.
  bool waits(const Degisken& degisken) const;

  Item item = Item::none;
  SoundId sound;
  Topic topic{};
  Popup popup;

  std::optional<Weapon> weapon;          ///< The hero's for the use, or until he buys another.
  bool Degisken::*during_use = nullptr;  ///< Set for as long as the use lasts.
  Awaited until_spent;                   ///< Set until the event that it waits for clears it.
  void (*action)(const LevelEntity& button) = nullptr;  ///< Done once.
  bool barred_at_boss = false;  ///< The boss fight ends its use, and it is not sold meanwhile.
};

const ItemEffect& effect_of(Item item);

}  // namespace grimbolt
