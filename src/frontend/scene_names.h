#pragma once

#include <array>
#include <string_view>

/// The scenes of the front end. Those of a level are named by `LevelId`.
namespace grimbolt::scene_names {

inline constexpr std::string_view start_up = "rm_start";
inline constexpr std::string_view menu = "rm_menu";
inline constexpr std::string_view tutorial = "Level_tut";
inline constexpr std::string_view all_completed = "rm_over";

inline constexpr int levels_per_map_page = 24;
inline constexpr std::array<std::string_view, 5> map_pages{"rm_map", "rm_map2", "rm_map3",
                                                           "rm_map4", "rm_map5"};

/// The page that holds the level of that number, 1..100.
constexpr std::string_view map_page_of(int level) {
  return map_pages.at((level - 1) / levels_per_map_page);
}

}  // namespace grimbolt::scene_names
