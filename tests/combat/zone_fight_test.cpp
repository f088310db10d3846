/*
 * Drives the hero through fights in small levels written in the tests and checks how shots are
 * timed, scattered and stopped, and when a zone's fight counts as over. The EndlessFight tests
 * call begin() to reopen a room whose enemy cannot be hit, then set the item flags before the
 * first shot leaves. The later tests build their own levels and remove or move enemies to bring
 * the fight to its end. Throughout, savas() tells whether a zone's fight is on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "support/test_game.h"

namespace grimbolt {
namespace {

using State = PlayerBody::State;

/// The hero in the doorway of a room on the middle floor. Its one enemy is lifted out of every
/// shot's way, so that the fight lasts.
class EndlessFight : public testing::Test {
 protected:
  // Opens the level afresh, so one test can call it several times without shots left over from the
  // last weapon. The sounds are cleared before the closing step, which brings the hero into the
  // fight; the first shot comes on the step after it, so a flag set right after begin() already
  // applies to that shot.
  void begin(Weapon weapon) {
    run.open_level("room = [{ zone = 4, door = 300, far = 1100, enemy_sheep_4 = [1000] }]");
    run.the(kinds::enemy_sheep).position.y = -500;
    run.put_hero(Storey::middle, 289);
    run.degisken().weapon_item = weapon;
    run.audio.played.clear();
    run.step();
  }

  TestGame run;
};

TEST_F(EndlessFight, WeaponsFireAtTheirIntervalAndFastFireHalvesItRoundingUp) {
  struct Case {
    Weapon weapon;
    SoundId sound;
    bool fast;
    int interval;
  };
  const Case cases[] = {
      {Weapon::pistol, "snd_pistol_shot"_sound, false, 15},
      {Weapon::pistol, "snd_pistol_shot"_sound, true, 8},
      {Weapon::fast_shotgun, "snd_shotgun_shot"_sound, false, 13},
      {Weapon::minigun, "snd_minigun_shot"_sound, true, 1},
  };
  // The two counts pin the interval exactly. With 15, shots fall on steps 1, 16 and so on to 136
  // after begin(), ten within 150 steps, and the eleventh on step 151. Fast fire turns 15 into 8,
  // as 7.5 is rounded up.
  for (const Case& row : cases) {
    begin(row.weapon);
    run.degisken().hizli_ates = row.fast;
    run.step(10 * row.interval);
    EXPECT_EQ(run.audio.count(row.sound), 10);
    run.step();
    EXPECT_EQ(run.audio.count(row.sound), 11);
  }
}

TEST_F(EndlessFight, TwoGunsFireTwoVolleysWithOneSound) {
  begin(Weapon::shotgun);
  run.degisken().dual_silah = true;
  run.step();
  for (const Kind pellet : {kinds::bullet_b, kinds::bullet_b2, kinds::bullet_b3}) {
    EXPECT_EQ(run.count(pellet), 2);
  }
  EXPECT_EQ(run.audio.count("snd_shotgun_shot"_sound), 1);
  EXPECT_EQ(run.hero().sprite(), "spr_player_dual_shotgun"_sprite);

  // The level is reopened, so just one shot of each sniper kind is in flight and the() can be
  // asked for it. Both must start from the same point.
  begin(Weapon::sniper);
  run.degisken().dual_silah = true;
  run.step();
  EXPECT_EQ(run.the(kinds::bullet_sniper).position, run.the(kinds::bullet_sniper2).position);
}

TEST_F(EndlessFight, ShotsStrayWithinTheirSpreadUnlessTheAimIsSharp) {
  // Gathers the directions of all shots in flight after each step. A shot is seen many times on
  // its way, which the set absorbs, and 1500 steps give enough shots for the rare directions to
  // turn up.
  const auto directions = [&](bool sharp) {
    begin(Weapon::deagle);
    run.degisken().keskin_nisan = sharp;
    std::set<double> seen;
    for (int step = 0; step < 1500; ++step) {
      run.step();
      for (const Entity& shot : run.scene().all(kinds::bullet_b))
        seen.insert(shot.motion.direction());
    }
    return seen;
  };
  // The sets must match exactly, so a direction that never comes up fails the test just as a new
  // one does.
  EXPECT_EQ(directions(false), (std::set<double>{0, 1, 4, 5, 355, 356, 359}));
  EXPECT_EQ(directions(true), std::set<double>{356});
}

TEST_F(EndlessFight, ShotsThatMeetNobodyDoNotPileUp) {
  for (const Weapon weapon : {Weapon::shotgun, Weapon::sniper, Weapon::bazooka}) {
    begin(weapon);
    // A thousand steps hold many volleys, so shots that were never removed would soon pass the
    // limit of two.
    run.step(1000);
    for (const Kind shot : {kinds::bullet_b3, kinds::bullet_sniper, kinds::bullet_bazooka_b}) {
      EXPECT_LE(run.count(shot), 2);
    }
  }
}

TEST_F(EndlessFight, TheFarPostStopsBulletsButNotPelletsOrSniperShots) {
  const std::tuple<Weapon, Kind, bool> cases[] = {{Weapon::shotgun, kinds::bullet_b, false},
                                                  {Weapon::shotgun, kinds::bullet_b2, true},
                                                  {Weapon::sniper, kinds::bullet_sniper, true}};
  for (const auto& [weapon, kind, passes] : cases) {
    begin(weapon);
    // Moved on towards the room's far end at 1100, so that a shot has only 200 to go to reach
    // 1150, well beyond it.
    run.hero().position.x = 950;
    const auto past_the_post = [&, shot = kind] {
      // Existence is checked first, because the shot may not have been fired yet or may already be
      // gone.
      return run.scene().exists(shot) && run.the(shot).position.x > 1150;
    };
    EXPECT_EQ(run.run_until(past_the_post, 100), passes) << kind.text();
  }
}

TEST_F(EndlessFight, WalkAndFireCarriesHimOutOfTheZoneEvenIfItRunsOut) {
  begin(Weapon::pistol);
  run.degisken().yurume_ates = true;
  run.step();
  // The item lasts for a single step, yet he must go on past the far end at 1100 before he walks
  // normally, and the zone's fight must be over by then.
  run.degisken().yurume_ates = false;
  ASSERT_TRUE(run.run_until([&] { return run.hero().state == State::walking; }, 250));
  EXPECT_GT(run.hero().position.x, 1100);
  EXPECT_FALSE(run.degisken().savas(4));
}

TEST(BossFight, HeStandsStillEvenWithWalkAndFireAndWalksOnWhenItIsWon) {
  TestGame run;
  run.open_level("room = [{ zone = 10, door = 400, boss = [80] }]");
  run.put_hero(Storey::top, 420);
  run.degisken().yurume_ates = true;
  ASSERT_TRUE(run.run_until([&] { return run.hero().state == State::fighting; }));
  // A copy, taken as the fight begins. It shows first that he has not moved in 20 steps, then that
  // he has gone left one step after the boss is removed.
  const Vec2 doorway = run.hero().position;
  run.step(20);
  EXPECT_EQ(run.hero().position, doorway);
  EXPECT_TRUE(run.degisken().savas(boss_zone));

  run.the(kinds::boss).remove();
  run.step();
  EXPECT_FALSE(run.degisken().savas(boss_zone));
  EXPECT_LT(run.hero().position.x, doorway.x);
}

TEST(TopFloor, AZoneEndsWithItsGroupWhileItsAmbushAndTheDroneGoOnAndTheKnifeMeetsThem) {
  TestGame run;
  run.open_level(
      "[[room]]\nzone = 7\ndoor = 1140\nfar = 810\nenemy_kopek_7 = [900]\nenemy_drone = [1000]",
      {.chapter = 20, .stage = 1});
  run.put_hero(Storey::top, 1160);
  // Refills the hero's life each time the condition is tested, so that he outlives the long waits.
  const auto unhurt_until = [&](const std::function<bool()>& done, int limit) {
    return run.run_until(
        [&] {
          run.degisken().player_life = full_life;
          return done();
        },
        limit);
  };
  ASSERT_TRUE(unhurt_until([&] { return !run.scene().exists(kinds::enemy_kopek); }, 600));
  // The zone needs a moment after its last dog is gone before its fight is over.
  run.step(2);
  EXPECT_FALSE(run.degisken().savas(7));
  EXPECT_NE(run.hero().state, State::fighting);
  EXPECT_TRUE(run.scene().exists(kinds::enemy_drone));
  // The ambush may show as either kind at this moment, so the two counts are added.
  EXPECT_GT(run.count(kinds::skeleton_aktif) + run.count(kinds::enemy_skeleton_1), 0);

  // The knife has to come out while zone 7 is already over, so the stab cannot depend on a running
  // fight.
  ASSERT_TRUE(unhurt_until(
      [&] { return run.hero().shows_stab() && run.scene().exists(kinds::enemy_skeleton_1); },
      1000));
  EXPECT_FALSE(run.degisken().savas(7));
  EXPECT_TRUE(unhurt_until([&] { return !run.scene().exists(kinds::enemy_skeleton_1); }, 600));
}

TEST(Stab, AZoneWhoseLastEnemyDiesOnTheKnifeIsOver) {
  TestGame run;
  run.open_level("room = [{ zone = 1, door = 1000, far = 600, enemy_kopek_1 = [900] }]");
  run.put_hero(Storey::bottom, 1011);
  run.hero().ates.close();
  ASSERT_TRUE(run.run_until([&] { return run.hero().shows_stab(); }));
  // The fight is still on while the knife is out, and ends within two steps of the dog's removal.
  // He then walks on at speed 1.
  EXPECT_TRUE(run.degisken().savas(1));
  ASSERT_TRUE(run.run_until([&] { return !run.scene().exists(kinds::enemy_kopek); }));
  run.step(2);
  EXPECT_FALSE(run.degisken().savas(1));
  EXPECT_EQ(run.hero().motion.speed(), 1);
}

TEST(Stab, OneThatBeginsAsTheFightEndsDoesNotSpoilWalkAndFire) {
  TestGame run;
  run.open_level(R"(room = [
    { zone = 1, door = 1000, far = 600, enemy_sheep_1 = [700] },
    { zone = 2, door = 600, far = 200, enemy_kopek_2 = [400] },
  ])");
  run.put_hero(Storey::bottom, 1011);
  run.step();
  run.the(kinds::enemy_sheep).remove();
  // The dog of the next zone is set down 11 from the hero in the very step in which the first zone
  // has lost its last enemy.
  run.the(kinds::enemy_kopek).position.x = 1000;
  run.step();
  run.the(kinds::enemy_kopek).remove();

  run.degisken().yurume_ates = true;
  run.step();
  // Walk-and-fire moves him at 4, against 1 for a plain walk; a stab left unfinished would show
  // here as another speed.
  EXPECT_EQ(run.hero().motion.speed(), 4);
}

}  // namespace
}  // namespace grimbolt
