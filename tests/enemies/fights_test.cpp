/*
 * Plays out fights in a simulated arena and checks how they run and end: patrols, voices, attacks,
 * blows and the remains left behind. Most tests provoke the hero in a zone, place an enemy at a
 * chosen distance, advance the arena step by step and compare life lost, sounds heard or entities
 * left. The duels instead describe a whole room as layout text and let the hero walk into it.
 * Zones run in different directions, so many distances are multiplied by the way of the storey.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/lanes.h"
#include "enemies/special/rocks.h"
#include "support/arena.h"
#include "world/hero/knife_reach.h"

namespace grimbolt {
namespace {

/// A room with one enemy, and the hero a few paces before its door.
struct Duel {
  // Distances are measured from the door along the way, so one duel reads the same in a zone that
  // runs left or right.
  Kind kind;
  int zone;
  double width;
  double from_door;
  int row;

  double way() const { return forward(way_along(storey_of_zone(zone))); }
  double door() const { return way() > 0 ? 250 : 1050; }

  // For zone 5, width 130, 60 from the door and row 8, the door is at 250, the far post at 380 and
  // the enemy at 310.
  std::string layout() const {
    return fmt::format("[[room]]\nzone = {0}\ndoor = {1}\nfar = {2}\n{3}_{0} = [[{4}, {5}]]", zone,
                       door(), door() + way() * width, kind.text(), door() + way() * from_door,
                       row);
  }
};

// A level has no way out but its end, so a fight that cannot end is the worst fault there is.
void expect_an_end(const Duel& duel, std::uint64_t seed, bool hurried) {
  SCOPED_TRACE(testing::Message() << duel.layout() << "\nseed " << seed << " hurried " << hurried);
  Arena arena(seed, {}, duel.layout());
  // He starts 60 short of the door, on the side away from the room, so he has to walk in by
  // himself.
  arena.put_hero(storey_of_zone(duel.zone), duel.door() - duel.way() * 60);
  arena.degisken().yurume_ates = hurried;
  // The limit of 2500 steps turns an endless fight into a failure instead of a hanging test.
  for (int steps = 0; steps < 2500 && arena.count(duel.kind) > 0; ++steps) arena.endure(1);
  // A failed assertion leaves only this helper, so the caller still goes on to the other duels.
  ASSERT_EQ(arena.count(duel.kind), 0);

  const double x = arena.hero().position.x;
  arena.endure(5);
  EXPECT_FALSE(arena.degisken().savas(duel.zone));
  // Multiplied by the way, progress is positive in both directions. It proves that he walks on
  // once the fight is over.
  EXPECT_GT(duel.way() * (arena.hero().position.x - x), 0);
}

TEST(Fights, EachKindAloneInARoomBringsItsFightToAnEnd) {
  constexpr double width = 850;
  std::uint64_t seed = 0;
  for (const Kind kind : kinds::zone_enemies) {
    for (const int zone : {1, 5, 9}) {
      // The first and the last place are each 56 from an end of the room, the last at 794 of 850.
      // With the zones, rows and both paces this makes 48 duels for each kind, each with a seed of
      // its own.
      for (const double from_door : {56.0, 90.0, 300.0, width - 56}) {
        for (const int row : {0, Lane::last_row}) {
          const Duel duel{kind, zone, width, from_door, row};
          expect_an_end(duel, ++seed, false);
          expect_an_end(duel, ++seed, true);
        }
      }
    }
  }
}

TEST(Fights, APatrolStaysBetweenItsPosts) {
  for (const Kind kind : kinds::zone_enemies) {
    const Duel duel{kind, 5, 130, 60, 8};
    Arena arena(1, {}, duel.layout());
    // The hero is busy in zone 1 while the enemy walks in zone 5, so this is a patrol and not an
    // attack.
    arena.provoke(1, 1200);
    const Entity& enemy = arena.the(kind);
    double walked = 0;
    for (int steps = 0; steps < 3000; ++steps) {
      arena.step();
      walked += enemy.motion.speed();
      // The door can serve as the lower bound only because zone 5 runs to the right. In a zone
      // that runs left the two bounds would change places.
      ASSERT_GT(enemy.position.x, duel.door()) << kind.text();
      ASSERT_LT(enemy.position.x, duel.door() + duel.width) << kind.text();
    }
    // Checks both sides: a mummy must never have moved, and each other kind must have.
    EXPECT_EQ(walked > 0, kind != kinds::enemy_mummy);
  }
}

TEST(Voices, AreHeardOnPatrolOnlyNearTheHeroAndOftenInTheAttack) {
  struct Case {
    Kind kind;
    SoundId idle;
    int silence;
    SoundId clamour;
  };
  // The last three cases name no clamour, which leaves it empty and ends their check after the
  // idle voice.
  for (const auto& [kind, idle, silence, clamour] : {
           Case{kinds::enemy_zombi, "snd_zombie_growl"_sound, 90, "snd_zombie_attack"_sound},
           Case{kinds::enemy_kopek, "snd_dog_bark"_sound, 90, "snd_dog_attack"_sound},
           Case{kinds::enemy_sheep, "snd_sheep_bleat"_sound, 90, "snd_sheep_bleat"_sound},
           Case{kinds::enemy_golem, "snd_golem_growl"_sound, 90},
           Case{kinds::enemy_guard, "snd_guard_voice"_sound, 120},
           Case{kinds::enemy_drone, "snd_drone_buzz"_sound, 100},
       }) {
    SCOPED_TRACE(kind.text());
    Arena arena;
    arena.provoke(1, 1000);
    Enemy& enemy = arena.place(kind, 2, 600);
    const auto times_heard = [&](SoundId sound, double x, int steps) {
      arena.audio.played.clear();
      for (int done = 0; done < steps; ++done) {
        // Put back before each step, so the distance to the hero stays the same however the enemy
        // moves.
        enemy.position.x = x;
        arena.endure(1);
      }
      return arena.audio.count(sound);
    };
    EXPECT_EQ(times_heard(idle, 700, 100), 0);
    // The hero is at 1000, so 300 away is out of hearing and 240 is within it. With a silence of
    // 90, two sounds fall in 180 steps and the third comes on step 181, which shows that the gap
    // is exact.
    EXPECT_EQ(times_heard(idle, 760, 2 * silence), 2);
    EXPECT_EQ(times_heard(idle, 760, 1), 1);
    if (!clamour) continue;
    arena.provoke(2, 1000);
    times_heard(idle, 600, silence);  // A sheep has one throat for both.
    EXPECT_NEAR(times_heard(clamour, 600, 210), 12, 2);
  }
}

TEST(Fights, OneCaughtLookingAwayAttacksAtOnceAndTurnsInTheNextStep) {
  struct Case {
    Kind kind;
    int zone;
    std::optional<Kind> missile;
  };
  for (const auto& [kind, zone, missile] : {
           Case{kinds::enemy_kopek, 2},
           Case{kinds::enemy_golem, 2, kinds::kaya},
           Case{kinds::boss, boss_zone, kinds::bullet_boss_1},
       }) {
    SCOPED_TRACE(kind.text());
    Arena arena;
    arena.provoke(zone, 1000);
    Enemy& enemy = arena.place(kind, zone, 100);
    // The hero is at 1000 and the enemy at 100, so left is away from him.
    enemy.motion.set_direction(direction::left);
    arena.step();
    EXPECT_EQ(enemy.facing, Facing::left);
    // The missile must already be on the hero's side while its thrower still faces left. A kind
    // without a missile passes by the first half, and the empty optional is not read.
    EXPECT_TRUE(!missile || arena.the(*missile).position.x > 130);
    arena.step();
    EXPECT_EQ(enemy.facing, Facing::right);
  }
}

TEST(Fights, EachKindHurtsTheHeroInItsOwnWayOnEveryFloor) {
  struct Case {
    Kind kind;
    double speed;
    int first_loss;
  };
  for (const auto& [kind, speed, first_loss] : {
           Case{kinds::enemy_zombi, 0.6, 10},
           Case{kinds::enemy_kopek, 3, 5},
           Case{kinds::enemy_sheep, 0.95, 20},
           Case{kinds::enemy_mummy, 0.2, 7},
           Case{kinds::enemy_golem, 0.4, 10},
       }) {
    for (const int zone : {2, 4, 7}) {
      SCOPED_TRACE(testing::Message() << kind.text() << " in zone " << zone);
      const double way = forward(way_along(storey_of_zone(zone)));
      Arena arena;
      arena.provoke(zone, 600);
      Enemy& enemy = arena.place(kind, zone, 600 + way * 250);
      enemy.visible = true;
      // The loss of this first step is kept, and the loop below stops at the first loss, so only a
      // single blow is compared.
      int lost = arena.endure(1);
      EXPECT_NEAR(enemy.motion.velocity().x, -way * speed, 0.051);
      for (int steps = 0; steps < 400 && lost == 0; ++steps) lost = arena.endure(1);
      EXPECT_EQ(lost, first_loss);
    }
  }
}

TEST(Fights, ThoseWhoCloseInStopWithinTheKnifesReachAndStrike) {
  struct Case {
    Kind kind;
    double starts_at;
    int blow;
    int closing = 120;  ///< Steps to close in; a dog must be seen before the knife ends it.
  };
  for (const auto& [kind, starts_at, blow, closing] : {
           Case{kinds::enemy_zombi, 85, 10},
           Case{kinds::enemy_golem, 85, 15},
           Case{kinds::enemy_mummy, 70, 7},
           Case{kinds::enemy_guard, 54, 12},  // He may be one who does not walk.
           Case{kinds::enemy_kopek, 85, 5, 25},
       }) {
    for (const int zone : {1, 5}) {
      SCOPED_TRACE(testing::Message() << kind.text() << " in zone " << zone);
      Arena arena;
      arena.provoke(zone, 600);
      // Measured from the way he faces, so the enemy stands before him in both zones.
      Enemy& enemy = arena.place(kind, zone, arena.hero().ahead({starts_at, 0}).x);
      enemy.visible = true;
      arena.endure(closing);
      EXPECT_TRUE(enemy.motion.at_rest());
      EXPECT_TRUE(enemy_in_reach(arena.hero()));

      int lost = 0;
      // Losses while closing in are not counted. A golem's first blow costs 15 here, against 10
      // when it starts 250 away in the test above.
      for (int steps = 0; steps < 60 && lost == 0; ++steps) lost = arena.endure(1);
      EXPECT_EQ(lost, blow);
    }
  }
}

TEST(Fights, EveryMummyWakesWithOneRisingAndCastsEveryTwoSeconds) {
  // Two mummies share the room, at 400 and 500, so that waking one can be seen to wake the other.
  Arena arena(1, {}, "[[room]]\nzone = 1\ndoor = 1100\nfar = 300\nenemy_mummy_1 = [400, 500]");
  arena.put_hero(Storey::bottom, 1120);
  EXPECT_FALSE(arena.the(kinds::enemy_mummy).visible);
  EXPECT_EQ(arena.arrivals(kinds::mummy_aktif, 30).size(), 1U);
  for (const Entity& mummy : arena.scene().all(kinds::enemy_mummy)) EXPECT_TRUE(mummy.visible);

  const auto fires = arena.arrivals(kinds::fire, 120);
  // Two mummies casting twice in 120 steps make 4 fires. The third is the first of the second
  // round, 60 steps after the first. The count is asserted because the lines below index into the
  // list.
  ASSERT_EQ(fires.size(), 4U);
  EXPECT_EQ(fires[2].step - fires[0].step, 60);
  EXPECT_EQ(fires[0].from, (arena.hero().position + Vec2{0, 41}));
  EXPECT_GT(arena.endure(60), 0) << "a fire's end must let the next one hurt";
}

TEST(Fights, ASkeletonRisesRunsAtTheHeroAndDiesOnTheFourthStab) {
  for (const Storey storey : all_storeys) {
    Arena arena;
    arena.put_hero(storey, 600);
    const double x = 600 + forward(way_along(storey)) * 300;
    // The depth is noted from the rising skeleton, since another entity takes its place and must
    // keep that layer.
    const int depth =
        arena.scene().spawn(kinds::skeleton_aktif, {x, lanes::skeleton[storey].top}).depth;
    arena.step(50);
    EXPECT_EQ(arena.the(kinds::enemy_skeleton_1).depth, depth);
    EXPECT_GT(arena.endure(200), 0);
    EXPECT_EQ(arena.audio.count("snd_knife_hit"_sound), 4);
    EXPECT_EQ(arena.count(kinds::enemy_skeleton_1), 0);
    EXPECT_EQ(arena.count(Kind("enemy_iskelet_kafa")), 1);
  }
}

TEST(Remains, ComeToRestOnTheirFloorAndFadeInTheirOwnTime) {
  struct Case {
    Kind kind;
    Kind remains;
    int count;
    int gone_after;
  };
  for (const auto& [kind, remains, count, gone_after] : {
           Case{kinds::enemy_body, Kind("enemy_die"), 1, 330},
           Case{kinds::enemy_body, Kind("enemy_sapka"), 1, 130},
           Case{kinds::enemy_zombi, Kind("enemy_zombi_die"), 1, 330},
           Case{kinds::enemy_zombi, Kind("enemy_zombi_kafa"), 1, 180},
           Case{kinds::enemy_kopek, Kind("enemy_kopek_die"), 1, 330},
           Case{kinds::enemy_guard, Kind("enemy_guard_die"), 1, 330},
           Case{kinds::enemy_golem, Kind("enemy_golem_die"), 15, 180},
       }) {
    for (const int zone : {2, 4, 8}) {
      SCOPED_TRACE(testing::Message() << remains.text() << " in zone " << zone);
      Arena arena(1, {20, 3});
      // Puts the hero to the left of the enemy in zone 4 and to its right in the others.
      arena.provoke(zone, zone == 4 ? 200 : 1100);
      const Enemy& enemy = arena.place(kind, zone, 600);
      while (enemy.life() > 0) {
        // Each step gets a fresh flame where the enemy now is, and it is removed again so that
        // none burns on among the remains.
        Entity& flame = arena.scene().spawn(kinds::alev, enemy.position);
        arena.endure(1);
        flame.remove();
      }
      arena.endure(100);
      ASSERT_EQ(arena.count(remains), count);
      for (const Entity& thing : arena.scene().all(remains)) {
        EXPECT_TRUE(thing.motion.at_rest());
        EXPECT_NEAR(thing.box().bottom, walking_y[storey_of_zone(zone)] + 40, 25);
        EXPECT_EQ(thing.facing, opposite(arena.hero().facing));
      }
      // The waits add up to the full time: for 130 they are 100, 29 and 1. The remains must still
      // be there after 129 steps and be gone after 130.
      arena.endure(gone_after - 101);
      EXPECT_EQ(arena.count(remains), count);
      arena.endure(1);
      EXPECT_EQ(arena.count(remains), 0);
    }
  }
}

TEST(Remains, AGolemsStoneIsLayeredByTheHeightAtWhichItLies) {
  constexpr int unchanged = 99;
  // Within each band a larger y gives a smaller depth, from 33 at 631 down to 1 at 651. Outside
  // the bands, as at 246, the stone keeps the depth it had.
  const std::vector<std::pair<double, int>> depths{
      {600, unchanged}, {631, 33}, {631.2, 31}, {640.4, 16}, {651, 1},        {660, unchanged},
      {430, 33},        {434, 26}, {226, 31},   {245, 1},    {246, unchanged}};
  for (const auto& [y, depth] : depths) {
    Arena arena;
    Entity& stone = arena.scene().spawn<EnemyGolemDie>({600, y}, Facing::left);
    // Set after the spawn, so a 99 that is still there shows that the step left the depth alone.
    stone.depth = unchanged;
    arena.step();
    EXPECT_EQ(stone.depth, depth) << y;
  }
}

TEST(Remains, AreShovedOutOfTheFarPostAndOfAClosedDoor) {
  for (const double x : {510, 990}) {
    Arena arena(1, {}, "[[room]]\nzone = 1\ndoor = 1000\nfar = 500");
    // The blast goes off where the dog stands, 10 from the far post or 10 from the door, so its
    // corpse would overlap the edge unless shoved back. It must lie whole between 508 and 992.
    arena.scene().spawn(kinds::dynamite_patlama, arena.place(kinds::enemy_kopek, 1, x).position);
    arena.step(20);
    const Entity& corpse = arena.the(Kind("enemy_kopek_die"));
    EXPECT_GE(corpse.box().left, 508);
    EXPECT_LE(corpse.box().right, 992);
  }
}

}  // namespace
}  // namespace grimbolt
