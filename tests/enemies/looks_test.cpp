/*
 * Checks what is drawn against what happens in the scene: walking frames, the hero's legs coming
 * to rest, and the whirl of rising mummies. The tests step an arena and read frames or counts from
 * a Screen built afresh for each reading.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/arena.h"
#include "support/screen.h"

namespace grimbolt {
namespace {

TEST(Looks, AWalkIsDrawnByTheWayWalkedAtEitherSpeed) {
  for (const bool attacks : {false, true}) {
    Arena arena;
    const Enemy& zombie = arena.place(kinds::enemy_zombi, 1, 400);
    if (attacks) arena.provoke(1, 1000);
    arena.step(5);
    const auto drawn = [&] { return Screen(arena).frame_of(zombie.sprite()).value_or(0); };
    const double from = zombie.position.x;
    const int first = drawn();
    arena.step(40);
    // 60 frames go with 28 units, so a walk of 14 units must advance the picture by 30. The
    // difference below takes no account of a restart, so the 40 steps must not run past the last
    // frame.
    constexpr double frames_a_unit = 60.0 / 28;
    EXPECT_NEAR(drawn() - first, std::abs(zombie.position.x - from) * frames_a_unit, 1);
  }
}

TEST(Looks, TheHerosLegsSettleByTheShorterWayWhenHeStops) {
  // The legs move two frames a step towards 0. From 14 they go back, to 8 after three steps; from
  // 34 they go on, to 40, and reach 0 after 14 frames as well.
  for (const auto& [stopped_in, midway] : {std::pair{14, 8}, std::pair{34, 40}}) {
    Arena arena(1, {}, "room = []");
    const auto drawn = [&] { return Screen(arena).frame_of("spr_player_bacak"_sprite); };
    ASSERT_TRUE(arena.run_until([&] { return arena.hero().motion.speed() > 0; }));
    // One step fewer, because run_until has already taken the first one walked.
    arena.step(stopped_in - 1);
    arena.provoke(1, 1000);
    arena.hero().stand();
    EXPECT_EQ(drawn(), stopped_in);
    arena.step(3);
    EXPECT_EQ(drawn(), midway);
    arena.step(4);
    EXPECT_EQ(drawn(), 0);
  }
}

TEST(Looks, EachMummyOfAZoneRisesInOneWhirl) {
  Arena arena(1, {}, "[[room]]\nzone = 1\ndoor = 1100\nfar = 300\nenemy_mummy_1 = [400, 500, 600]");
  arena.put_hero(Storey::bottom, 1120);
  ASSERT_TRUE(arena.run_until([&] { return arena.the(kinds::enemy_mummy).visible; }));
  arena.step();
  EXPECT_EQ(Screen(arena).count("spr_mummy_aktif"_sprite), 3);
  arena.step(30);
  EXPECT_EQ(Screen(arena).count("spr_mummy_aktif"_sprite), 0);
}

}  // namespace
}  // namespace grimbolt
