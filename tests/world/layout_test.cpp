/*
 * Opens levels from faulty layout texts and checks that each is refused with an `AssetError` whose
 * message points at the fault, then checks which tile theme a level gets. Both tests run down a
 * table of cases. A layout case asks for just a part of the message, so the rest of the wording
 * may change freely.
 */
#include <gmock/gmock.h>

#include "data/tile_themes.h"
#include "runtime/core/asset_error.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

TEST(Layout, WhatCouldTrapTheHeroIsRejectedWithItsLine) {
  const std::string room = "room = [{ zone = 4, door = 400, far = 800 }]\n";
  // Where a rule has a limit, a case may sit right beside it: the zombie at 845 is one past a
  // range that runs from 500 + 56 to 900 - 56.
  const std::pair<std::string, std::string> cases[] = {
      {"\n[[room]\n", "layout:2:"},
      {"\nroms = []", "layout:2: unknown key `roms`"},
      {"[[room]]\nzone = 11\ndoor = 400", "layout:2: there is no such zone"},
      {"[[room]]\nzone = 1\ndoor = 900", "layout:1: `far` is missing"},
      {"room = [{ zone = 1, door = 400, far = 800 }]", "past the door"},
      {"room = [{ zone = 1, door = 400, far = 90 }]", "the far post at 90"},
      {"room = [{ zone = 1, door = 900, far = 500 },\n{ zone = 2, door = 600, far = 200 }]",
       "layout:2: the door lies before the far post of zone 1"},
      {"room = [{ zone = 2, door = 900, far = 500 }, { zone = 1, door = 500, far = 200 }]",
       "order of their zones"},
      {"[[room]]\nzone = 1\ndoor = 900\nfar = 500\nenemy_zombi_2 = [700]",
       "layout:5: unknown entity type `enemy_zombi_2`"},
      {"room = [{ zone = 1, door = 900, far = 500, enemy_zombi_1 = [845] }]",
       "enemy_zombi at 845 must lie from 556 to 844"},
      {"room = [{ zone = 1, door = 900, far = 500, enemy_body_1 = [[700, 17]] }]", "rows run"},
      {"room = [{ zone = 10, door = 600, boss = [80] }]", "the boss's door"},
      {"room = [{ zone = 10, door = 400 }]", "one boss"},
      {room + "middle.tunnel = { entry = 250, exit = 700 }", "layout:2: zone 4 lies within 50"},
      {room + "middle.tunnel = { entry = 300, exit = 900 }", "must begin 110 before zone 4"},
      {room + "middle.tunnel = { entry = 250, exit = 855 }", "must end 60 past zone 4"},
      {room + "middle.tunnel = { entry = 900, exit = 250 }", "the way the hero walks"},
      {room + "[middle]\nmayin = [200]\ntunnel = { entry = 250, exit = 900 }", "mayin lies within"},
      {"room = [{ zone = 10, door = 400, boss = [80] }]\ntop.tunnel = { entry = 900, exit = 200 }",
       "zone 10 lies within"},
      {"buttons = ['item_can26']", "unknown entity type `item_can26`"},
  };
  for (const auto& [layout, message] : cases) {
    // The game is made inside the callable, so no case inherits anything from the one before.
    EXPECT_THAT([&text = layout] { TestGame().open_level(text); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)))
        << layout;
  }
}

TEST(Layout, TheThemesFollowTheChapters) {
  // The theme may change inside a chapter: 4-1 has 7 and 4-2 has 1.
  const std::pair<LevelId, int> cases[] = {
      {{1, 1}, 1},  {{4, 1}, 7},  {{4, 2}, 1},  {{13, 1}, 8}, {{23, 1}, 4},
      {{23, 2}, 7}, {{25, 6}, 7}, {{26, 2}, 6}, {{26, 3}, 1}, {{28, 2}, 8},
      {{28, 6}, 4}, {{29, 1}, 7}, {{29, 3}, 4},
  };
  for (const auto& [level, theme] : cases)
    EXPECT_EQ(tile_theme(level), theme) << level.scene_name();
}

}  // namespace
}  // namespace grimbolt
