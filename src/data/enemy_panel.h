#pragma once

#include <vector>

#include "data/level_id.h"
#include "data/weapons.h"
#include "runtime/core/name.h"

namespace grimbolt {

/// What the item-select screen tells the player about the coming level, so that he can choose his
/// items for it. A level's layout keeps this promise: besides its soldiers and its boss it holds
/// every kind named here, and no other.
struct EnemyPanel {
  /// The panel of a level that has an item choice. Earlier levels hold soldiers only.
  static EnemyPanel of(LevelId level);

  bool shows(Weapon weapon) const;
  bool shows(Kind kind) const;

  std::vector<Weapon> soldier_weapons;  ///< In the order in which the game brings them in.
  std::vector<Kind> other_kinds;        ///< Likewise.
};

/// Where a kind of enemy other than the soldier is met.
struct EnemyDebut {
  Kind kind;
  LevelId first;                     ///< It is in every level from this one on,
  std::vector<LevelId> absent_from;  ///< but for these.
};

/// The eight kinds, in the order in which they are first met.
const std::vector<EnemyDebut>& enemy_debuts();

}  // namespace grimbolt
