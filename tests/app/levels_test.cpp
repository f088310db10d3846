#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "data/ambushes.h"
#include "data/enemy_panel.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

using Names = std::set<std::string_view>;

constexpr int first_chapter_with_mines = 14;
constexpr int first_chapter_with_traps = 24;

// How full and how varied the campaign is.
constexpr int least_fight_rooms = 6;
constexpr int full_level_rooms = 7;
constexpr double share_of_full_levels = 2.0 / 3;
/// From this chapter on, most rooms of a level hold a crowd.
constexpr int first_chapter_of_crowds = 3;
constexpr int crowd = 3;
constexpr int most_levels_on_one_set_of_zones = 8;

// clang-format off
const std::set<LevelId> middle_tunnel_only{
    {13, 1}, {13, 3}, {15, 2}, {18, 1}, {18, 3}, {20, 1}, {20, 3}, {21, 1}, {21, 3}, {21, 4},
    {27, 2}, {28, 1}};
const std::set<LevelId> top_tunnel_only{
    {13, 2}, {14, 1}, {19, 1}, {19, 2}, {22, 3}, {23, 4}, {24, 2}, {25, 1}, {25, 4}, {25, 6},
    {27, 3}, {28, 5}, {29, 2}};
const std::set<LevelId> both_tunnels{
    {14, 3}, {16, 2}, {16, 3}, {17, 2}, {18, 2}, {20, 2}, {21, 2}, {23, 1}, {24, 1}, {24, 4},
    {25, 2}, {25, 3}, {25, 5}, {26, 1}, {26, 2}, {26, 3}, {26, 4}, {28, 2}};
// clang-format on

Names promised_kinds(LevelId level) {
  Names names{kinds::enemy_body.text(), kinds::boss.text()};
  if (!level.has_item_choice()) return names;
  for (const Kind kind : EnemyPanel::of(level).other_kinds) names.insert(kind.text());
  return names;
}

/// Skeletons count only if their ambush has a room to be sprung in.
Names kinds_in(LevelId level) {
  Names names;
  for (const Room& room : content().layout(level).rooms) {
    for (const Placement& enemy : room.enemies) names.insert(enemy.type);
    if (skeletons_in_ambush(level, room.zone) > 0) names.insert(kinds::enemy_skeleton_1.text());
  }
  return names;
}

bool holds_a_fight(const Room& room) {
  return room.zone != boss_zone && std::ranges::any_of(room.enemies, [](const Placement& enemy) {
           return enemy.kind() != kinds::enemy_drone;
         });
}

/// How many enemies each room that holds a fight waits with, drones aside.
std::map<int, int> crowds_of(const LevelLayout& layout) {
  std::map<int, int> crowds;
  for (const Room& room : layout.rooms) {
    if (!holds_a_fight(room)) continue;
    crowds[room.zone] = static_cast<int>(std::ranges::count_if(
        room.enemies, [](const Placement& enemy) { return enemy.kind() != kinds::enemy_drone; }));
  }
  return crowds;
}

/// The comment that opens a level's file: its idea, after a title and a colon.
std::string idea_of(LevelId level) {
  std::ifstream file(std::string(BAKED_ASSETS) + "/scenes/levels/" + level.scene_name() + ".toml");
  std::string line;
  std::getline(file, line);
  return line.starts_with("# ") ? line.substr(2) : "";
}

/// Runs the check on each level, so that a failure names it.
template <class Check>
void for_each_level(Check check) {
  for (const LevelId level : all_levels) {
    SCOPED_TRACE(level.scene_name());
    check(level, content().layout(level));
  }
}

TEST(Levels, HoldTheKindsThatTheirPanelShows) {
  for_each_level([](LevelId level, const LevelLayout& layout) {
    EXPECT_EQ(kinds_in(level), promised_kinds(level));
    for (int zone = 1; zone < boss_zone; ++zone) {
      if (skeletons_in_ambush(level, zone) == 0) continue;
      EXPECT_EQ(std::ranges::count(layout.rooms, zone, &Room::zone), 1) << "ambush " << zone;
    }
  });
}

TEST(Levels, HaveFightsOnEveryFloorAndAPlanOfTheirOwn) {
  std::set<std::vector<std::pair<double, double>>> plans;
  for_each_level([&](LevelId /*level*/, const LevelLayout& layout) {
    std::set<Storey> storeys;
    std::vector<std::pair<double, double>> plan;
    for (const Room& room : layout.rooms) {
      const auto holds_a_fight = [](const Placement& enemy) {
        return enemy.kind() != kinds::enemy_drone;
      };
      if (std::ranges::none_of(room.enemies, holds_a_fight)) continue;
      storeys.insert(room.storey());
      plan.emplace_back(room.door, room.far);
    }
    EXPECT_EQ(storeys.size(), all_storeys.size());
    EXPECT_GE(plan.size(), 4);
    EXPECT_TRUE(plans.insert(plan).second);
  });
}

TEST(Levels, AreFullOfFights) {
  int full_levels = 0;
  for_each_level([&](LevelId level, const LevelLayout& layout) {
    const std::map<int, int> crowds = crowds_of(layout);
    const auto rooms = std::ssize(crowds);
    EXPECT_GE(rooms, least_fight_rooms);
    if (rooms >= full_level_rooms) ++full_levels;
    if (level.chapter < first_chapter_of_crowds) return;
    const auto crowded =
        std::ranges::count_if(crowds, [](const auto& room) { return room.second >= crowd; });
    EXPECT_GT(2 * crowded, rooms);
  });
  EXPECT_GE(full_levels, share_of_full_levels * std::ssize(all_levels));
}

TEST(Levels, SpreadTheirFightsOverManySetsOfZones) {
  std::map<std::set<int>, std::vector<std::string>> levels_by_zones;
  for_each_level([&](LevelId level, const LevelLayout& layout) {
    std::set<int> zones;
    for (const auto& [zone, crowd] : crowds_of(layout)) zones.insert(zone);
    levels_by_zones[zones].push_back(level.scene_name());
  });
  for (const auto& [zones, levels] : levels_by_zones) {
    EXPECT_LE(levels.size(), most_levels_on_one_set_of_zones) << testing::PrintToString(levels);
  }
}

TEST(Levels, HaveATitleAndAnIdeaOfTheirOwn) {
  std::set<std::string> ideas;
  std::set<std::string> titles;
  for (const LevelId level : all_levels) {
    SCOPED_TRACE(level.scene_name());
    const std::string idea = idea_of(level);
    const auto colon = idea.find(':');
    ASSERT_NE(colon, std::string::npos) << "the idea opens with a title and a colon";
    EXPECT_TRUE(titles.insert(idea.substr(0, colon)).second) << idea;
    EXPECT_TRUE(ideas.insert(idea.substr(colon + 1)).second) << idea;
  }
}

TEST(Levels, HaveTunnelsAndHazardsOnlyWhereTheyAreDue) {
  for_each_level([](LevelId level, const LevelLayout& layout) {
    const auto has_tunnel = [&](Storey storey) {
      return std::ranges::count(layout.tunnels, storey, &Tunnel::storey) > 0;
    };
    const bool both = both_tunnels.contains(level);
    EXPECT_EQ(has_tunnel(Storey::middle), both || middle_tunnel_only.contains(level));
    EXPECT_EQ(has_tunnel(Storey::top), both || top_tunnel_only.contains(level));
    for (const Placement& hazard : layout.hazards) {
      EXPECT_GE(level.chapter, hazard.kind() == kinds::mayin ? first_chapter_with_mines
                                                             : first_chapter_with_traps);
    }
  });
}

// Before the item choice a level hands out its own buttons: items known by then, each once, and on
// a chapter's first level always the item that the chapter brings in. It may leave out others, so
// that the new item has its work to itself. From the item choice on the player packs them.
TEST(Levels, BeforeTheItemChoicePlaceItemsKnownSoFarWithTheNewOne) {
  for_each_level([](LevelId level, const LevelLayout& layout) {
    if (level.has_item_choice()) {
      EXPECT_THAT(layout.buttons, testing::IsEmpty()) << level.scene_name();
      return;
    }
    const std::span<const ItemInfo> known = items_of_chapter(level.chapter);
    std::set<Item> placed;
    for (const Item item : layout.buttons) {
      EXPECT_TRUE(placed.insert(item).second) << level.scene_name() << " twice";
      EXPECT_NE(std::ranges::find(known, item, &ItemInfo::item), known.end()) << level.scene_name();
    }
    if (level.has_new_item()) {
      const auto newest = std::ranges::find(known, level.chapter, &ItemInfo::chapter);
      EXPECT_TRUE(placed.contains(newest->item)) << level.scene_name();
    }
  });
}

}  // namespace
}  // namespace grimbolt
