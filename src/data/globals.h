#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/items.h"
#include "data/language.h"

namespace grimbolt {

/// High adds darkness and lamp light, some particle bursts and the boss's life bar.
enum class Graphics { medium, high };

inline constexpr int max_potions = 5;
/// The value of `Globals::level` before the tutorial, and after the last level.
inline constexpr int tutorial_due = 0;
inline constexpr int all_levels_completed = 100;
/// The nickname that stands for none.
inline constexpr std::string_view default_nickname = "Grimbolt";

/// The values that outlast a scene. They start as on a first run; every visit to the main menu
/// reads them again from the save file, all but the nickname and the chosen items.
struct Globals {
  Language lang = Language::english;
  bool music = true;
  bool sound = true;
  Graphics graphics = Graphics::medium;
  bool blood = false;

  int level = tutorial_due;  ///< The number of the newest unlocked level.

  int iksir = max_potions;  ///< Potions. Playing a level costs one.
  int minutes = 5;          ///< With `seconds`, the time left until the next potion.
  double seconds = 59;

  std::string name{default_nickname};  ///< The nickname for the web high-score table.
  std::array<Item, 9> items{};         ///< What was chosen for each slot.

  bool operator==(const Globals&) const = default;
};

}  // namespace grimbolt
