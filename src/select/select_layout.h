#pragma once

#include "runtime/core/geometry.h"

/// Where things stand on the item-select screen. Its board is drawn to match.
namespace grimbolt::select_layout {

/// A table of equal cells, filled row by row.
struct Grid {
  constexpr Vec2 cell(int index) const {
    const int row = index / columns;
    return first + Vec2{pitch.x * (index % columns), pitch.y * row};
  }

  Vec2 first;
  Vec2 pitch;
  int columns;
};

/// An item has the same cell in every chapter, so the player's hand learns where it is.
inline constexpr Grid offers{.first = {80, 204}, .pitch = {125, 100}, .columns = 8};
/// Its rows begin at the right.
inline constexpr Grid enemy_panel{.first = {1228, 166}, .pitch = {-76, 76}, .columns = 3};

inline constexpr Vec2 ready{91, 655};
inline constexpr Vec2 picked_item{457, 655};
inline constexpr Vec2 menu{616, 667};
inline constexpr Vec2 back{815, 667};

}  // namespace grimbolt::select_layout
