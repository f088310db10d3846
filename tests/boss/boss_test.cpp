/*
 * Puts the boss in an arena and checks his pacing, his weapon and life in three levels, the effect
 * of light, his life bar and his death. Most tests place him by hand and step the arena; the last
 * builds his room from level text and lets the hero fight him with each weapon in turn.
 */
#include <gmock/gmock.h>

#include "combat/player_shots.h"
#include "hud/puan.h"
#include "support/arena.h"
#include "support/screen.h"

namespace grimbolt {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr std::string_view boss_room = "[[room]]\nzone = 10\ndoor = 470\nboss = [80]";

TEST(Boss, PacesHisBeatUntilTheHeroComes) {
  Arena arena;
  const Enemy& boss = arena.place(kinds::boss, boss_zone, 80);
  double leftmost = 80;
  double rightmost = 80;
  // From 80 he must reach exactly 45 on one side and 120 on the other, with his legs, a separate
  // entity, at his own position after each step.
  for (int steps = 0; steps < 1500; ++steps) {
    arena.step();
    leftmost = std::min(leftmost, boss.position.x);
    rightmost = std::max(rightmost, boss.position.x);
    ASSERT_EQ(arena.the(Kind("boss_bacak")).position, boss.position);
  }
  EXPECT_EQ(leftmost, 45);
  EXPECT_EQ(rightmost, 120);
  EXPECT_EQ(arena.audio.count("snd_pistol_shot"_sound), 0);
}

TEST(Boss, TakesHisWeaponAndLifeFromTheLevel) {
  struct Case {
    LevelId level;
    double life;
    Kind shot;
    std::size_t at_once;
    Vec2 muzzle;
    std::pair<int, int> interval;
  };
  for (const auto& [level, life, shot, at_once, muzzle, interval] : {
           Case{{1, 1}, 1500, kinds::bullet_boss_1, 1, {31, -20}, {15, 20}},
           Case{{13, 2}, 3000, kinds::bullet_boss_1, 3, {40, -11}, {30, 35}},
           Case{{26, 2}, 2700, kinds::bullet_bazooka_e, 1, {55, -28}, {30, 30}},
       }) {
    SCOPED_TRACE(level.scene_name());
    Arena arena(1, level);
    arena.provoke(boss_zone, 480);
    const Enemy& boss = arena.place(kinds::boss, boss_zone, 80);
    EXPECT_EQ(boss.life(), life);

    // The window is one step longer than the longest interval, so it holds two volleys but no
    // third. With 15 to 20 it lasts 21 steps, while a third volley would come at least 30 after
    // the first.
    const auto shots = arena.arrivals(shot, interval.second + 1);
    ASSERT_EQ(shots.size(), 2 * at_once);
    EXPECT_LT(length(shots[0].from - boss.position - muzzle), 1e-9);
    // The first shot belongs to the first volley and the last to the second, so their difference
    // is one interval even when three are fired at once.
    EXPECT_THAT(shots.back().step - shots[0].step, AllOf(Ge(interval.first), Le(interval.second)));
  }
}

TEST(Boss, HitsFarLessOftenInTheDark) {
  // The lamp is the only difference between the two arenas.
  const auto life_lost = [](bool lit) {
    Arena arena;
    arena.provoke(boss_zone, 480);
    if (lit) arena.hang_lamp(boss_zone);
    arena.place(kinds::boss, boss_zone, 80);
    return arena.endure(3000);
  };
  EXPECT_GT(life_lost(true), 2 * life_lost(false));
}

TEST(Boss, ShowsWhatIsLeftOfHisLifeOnHighGraphics) {
  Arena arena;
  const Enemy& boss = arena.place(kinds::boss, boss_zone, 80);
  arena.scene().spawn(kinds::dynamite_patlama, boss.position);
  arena.step();
  // Builds a new Screen at each call, so that it sees the graphics setting of that moment.
  const auto bar_covers = [&](double dx) {
    return Screen(arena).fill_at(boss.position + Vec2{dx, -52}) == Colour{255, 255, 0};
  };
  arena.globals().graphics = Graphics::medium;
  EXPECT_FALSE(bar_covers(0));

  // The bar is 46 wide, and two thirds of that from -23 ends near 7.7: 7 is covered and 9 is not.
  arena.globals().graphics = Graphics::high;
  EXPECT_TRUE(bar_covers(7));  // Two thirds of the way from -23 to 23.
  EXPECT_FALSE(bar_covers(9));
}

TEST(Boss, OnceDyingGivesNoPointsForAThirdPellet) {
  Arena arena;
  arena.degisken().headshot = true;
  // The position is copied, so it stays usable whatever becomes of the boss.
  const Vec2 place = arena.place(kinds::boss, boss_zone, 80).position;
  for (int shot = 0; shot < 16; ++shot) {
    arena.scene().spawn<PlayerShot>(place, kinds::bullet_b2, "spr_bullet_b"_sprite);
  }
  // The seventeenth shot meets him in the same step as the other sixteen. It must be used up like
  // them, yet leave no Puan.
  arena.scene().spawn<PlayerShot>(place, kinds::bullet_b3, "spr_bullet_b"_sprite);
  arena.step();
  EXPECT_EQ(arena.count(Puan::own_kind), 16);
  EXPECT_EQ(arena.count(kinds::bullet_b3), 0);
}

TEST(Boss, FallsToEveryWeaponFromTheFarthestDoorAndPostsHisAchievement) {
  // The cast below needs the weapons to be numbered from 0 without gaps.
  for (std::size_t weapon = 0; weapon < weapon_count; ++weapon) {
    SCOPED_TRACE(weapon);
    Arena arena(1, {}, boss_room);
    arena.put_hero(Storey::top, 500);
    arena.degisken().weapon_item = static_cast<Weapon>(weapon);
    for (int steps = 0; steps < 3000 && arena.count(kinds::boss) > 0; ++steps) arena.endure(1);
    ASSERT_EQ(arena.count(kinds::boss), 0);
    EXPECT_EQ(arena.count(Kind("boss_bacak")), 0);
    EXPECT_EQ(arena.device.achievements.posted.size(), 1U);

    arena.endure(60);
    EXPECT_LT(arena.hero().position.x, 450);
  }
}

}  // namespace
}  // namespace grimbolt
