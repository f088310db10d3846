#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace grimbolt {

/// The nine weapons, carried by the hero, the soldiers and the boss alike.
enum class Weapon { pistol, deagle, shotgun, fast_shotgun, uzi, ak47, minigun, sniper, bazooka };

inline constexpr std::size_t weapon_count = 9;

/// A table with one row for each weapon, in the order of `Weapon`. It is written as a list of
/// rows, and a list that is a row short or long does not build.
template <class Row>
struct PerWeapon {
  template <std::size_t Count>
  requires(Count == weapon_count) constexpr PerWeapon(
      Row (&&listed)[Count])  // NOLINT(*-explicit-*): a table is written as a list
      : rows(std::to_array(std::move(listed))) {}

  constexpr const Row& operator[](Weapon weapon) const {
    return rows[static_cast<std::size_t>(weapon)];
  }
  constexpr Row& operator[](Weapon weapon) { return rows[static_cast<std::size_t>(weapon)]; }

  std::array<Row, weapon_count> rows;
};

}  // namespace grimbolt
