#pragma once

#include <array>
#include <compare>
#include <string>

namespace grimbolt {

inline constexpr int level_count = 99;
inline constexpr int chapter_count = 29;

/// How many levels a chapter has.
constexpr int stages_in(int chapter) {
  switch (chapter) {
    case 21:
    case 22:
    case 23:
    case 24:
    case 26:
    case 27: return 4;
    case 25:
    case 28: return 6;
    default: return 3;
  }
}

/// One of the levels, by its chapter and its stage in that chapter, both counted from 1.
struct LevelId {
  int chapter = 1;
  int stage = 1;

  /// The level with that number, 1..99.
  static constexpr LevelId numbered(int number) {
    LevelId level{.chapter = 1, .stage = number};
    while (level.stage > stages_in(level.chapter)) level.stage -= stages_in(level.chapter++);
    return level;
  }

  /// The level's place among all levels, 1..99.
  constexpr int number() const {
    int count = stage;
    for (int earlier = 1; earlier < chapter; ++earlier) count += stages_in(earlier);
    return count;
  }

  constexpr bool ends_chapter() const { return stage == stages_in(chapter); }

  /// Whether the player picks the level's nine items; in earlier levels the layout places them.
  constexpr bool has_item_choice() const {
    constexpr int first_chapter_with_choice = 8;
    return chapter >= first_chapter_with_choice;
  }

  /// Whether the level is the first of a chapter that brings a new item.
  constexpr bool has_new_item() const { return stage == 1 && chapter > 1; }

  std::string scene_name() const;           ///< `Level_8_1`
  std::string select_scene_name() const;    ///< `IS_8_1`
  std::string new_item_scene_name() const;  ///< `ID_8_1`

  // NOLINTNEXTLINE(modernize-use-nullptr): it misreads the 0 that a defaulted <=> compares with.
  constexpr auto operator<=>(const LevelId&) const = default;
};

/// Every level, in the order of play.
inline constexpr std::array<LevelId, level_count> all_levels = [] {
  std::array<LevelId, level_count> levels;
  int number = 1;
  for (LevelId& level : levels) level = LevelId::numbered(number++);
  return levels;
}();

static_assert(all_levels.back().chapter == chapter_count && all_levels.back().ends_chapter());

}  // namespace grimbolt
