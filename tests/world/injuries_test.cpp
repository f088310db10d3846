/*
 * Puts the hero in harm's way in small levels and checks what a hit costs him in life, vest and
 * helmet, what the shield stops and what follows his death; the last test is about lamps and
 * traps. The tests write the level as text, open it, then set fields of Degisken, step the game
 * and read the fields back. Those fields belong to the open level, so they are set after
 * open_level(). The step counts matter too, as many checks rely on a certain number of hits
 * falling within them.
 */
#include <gtest/gtest.h>

#include "support/screen.h"
#include "support/test_game.h"
#include "world/building/oda_kor.h"

namespace grimbolt {
namespace {

// At the same x at which the tests set the hero down.
constexpr std::string_view one_trap = "bottom.oda_kor = [800]";

// Sets each flag along with its bar, so that the level never starts with a worn piece at zero.
void wear(Degisken& level, int vest, int helmet) {
  level.shield = vest > 0;
  level.shieldbar = vest;
  level.kask = helmet > 0;
  level.kaskbar = helmet;
}

// The trap deals 12 in all: 7 to the vest and 5 to the life, 5 to the helmet and 7 to the life, or
// 5, 3 and 4 with both worn. With 3 left on the vest the life still loses just 5.
TEST(Injuries, AHitIsSplitOverTheArmourThatIsWorn) {
  struct Bars {
    int vest, helmet, life;
  };
  const std::pair<Bars, Bars> cases[] = {
      {{0, 0, 100}, {0, 0, 88}},     {{50, 0, 100}, {43, 0, 95}}, {{0, 50, 100}, {0, 45, 93}},
      {{50, 50, 100}, {45, 47, 96}}, {{3, 0, 100}, {0, 0, 95}},  // Nothing passes on to the life.
      {{7, 0, 100}, {0, 0, 95}},  // A vest worn to exactly nothing is lost.
  };
  for (const auto& [before, after] : cases) {
    TestGame run;
    run.open_level(one_trap);
    run.put_hero(Storey::bottom, 800);
    Degisken& level = run.degisken();
    wear(level, before.vest, before.helmet);
    // Long enough for the first hit and too short for the second, which comes within the next
    // three steps, as the test below shows.
    run.step(30);
    EXPECT_EQ(std::tie(level.shieldbar, level.kaskbar, level.player_life),
              std::tie(after.vest, after.helmet, after.life));
    EXPECT_EQ(level.shield, after.vest > 0);
  }
}

TEST(Injuries, AHelmetAtZeroTakesOneMoreHit) {
  TestGame run;
  run.open_level(one_trap);
  run.put_hero(Storey::bottom, 800);
  wear(run.degisken(), 0, 5);
  run.step(30);
  // The first hit took the helmet from 5 to 0, yet he still wears it.
  EXPECT_EQ(run.hero().sprite(), "spr_player_pistol_kask1"_sprite);
  run.step(3);
  // Two hits of 7 each: the second was still softened by the helmet at zero, and only then was it
  // lost.
  EXPECT_EQ(run.degisken().player_life, 86);
  EXPECT_EQ(run.hero().sprite(), "spr_player_pistol"_sprite);
}

TEST(Injuries, ABulletCostsArmourWhereItIsCoveredAndLifeWhereItIsNot) {
  struct Case {
    const char* place;
    // Just 0 and 100 are used, so the place is not left to chance: 100 for kafai gives the head, 0
    // and 100 the body, and 0 for both the legs.
    int kafai, vucuti;
    bool armoured;
    Loss loss;
  };
  const Case cases[] = {
      {"bare head", 100, 100, false, {.life = 3}}, {"helmet", 100, 100, true, {.helmet = 5}},
      {"bare body", 0, 100, false, {.life = 2}},   {"vest", 0, 100, true, {.vest = 5}},
      {"legs", 0, 0, true, {.life = 1}},
  };
  for (const Case& shot : cases) {
    SCOPED_TRACE(shot.place);
    TestGame run;
    run.open_level("");
    Degisken& level = run.degisken();
    // Both bars are filled alike, so a bullet that is charged to the wrong one shows up.
    const int bar = shot.armoured ? 50 : 0;
    wear(level, bar, bar);
    // The costs for head, body, legs and armour all differ, so the loss tells which of them was
    // used.
    const HitValues hit{.kafai = shot.kafai,
                        .vucuti = shot.vucuti,
                        .kafah = 3,
                        .vucuth = 2,
                        .digerh = 1,
                        .kalkanh = 5};
    // Starts on top of the hero, so that it strikes within the three steps below.
    run.scene()
        .spawn<EnemyShot>(run.hero().position, kinds::bullet_e, hit)
        .set_sprite("spr_bullet_e"_sprite);
    run.step(3);
    EXPECT_EQ(level.player_life, 100 - shot.loss.life);
    EXPECT_EQ(level.shieldbar, bar - shot.loss.vest);
    EXPECT_EQ(level.kaskbar, bar - shot.loss.helmet);
  }
}

TEST(Injuries, EachBlastHurtsOnceUnlessTheShieldIsUp) {
  const std::pair<const char*, Kind> cases[] = {
      {"bottom.mayin = [900, 700, 500]", kinds::mayin_patlama},
      {R"(room = [{ zone = 1, door = 1000, far = 800, enemy_sheep_1 = [900] },
                  { zone = 2, door = 700, far = 500, enemy_sheep_2 = [600] },
                  { zone = 3, door = 400, far = 200, enemy_sheep_3 = [300] }])",
       kinds::enemy_sheep_die}};
  for (const auto& [layout, blast] : cases) {
    SCOPED_TRACE(blast.text());
    TestGame run;
    run.open_level(layout);
    run.hero().ates.close();
    // Heals him, then waits for one blast to appear and to be gone again. A blast that hurt in
    // each step of its life would cost more than the 20 expected.
    const auto cost = [&, kind = blast](bool shield) {
      run.degisken().player_life = full_life;
      run.degisken().swat_kalkan = shield;
      EXPECT_TRUE(run.run_until([&] { return run.scene().exists(kind); }));
      EXPECT_TRUE(run.run_until([&] { return !run.scene().exists(kind); }));
      return full_life - run.degisken().player_life;
    };
    // Each call uses up one of the three charges in the layout. The last shows that the shield
    // protects only while it is up.
    EXPECT_EQ(cost(false), 20);
    EXPECT_EQ(cost(true), 0);
    EXPECT_EQ(cost(false), 20);
  }
}

TEST(Injuries, APackBitesNoOftenerThanOneDog) {
  TestGame run;
  run.open_level("room = [{ zone = 1, door = 1000, far = 600, enemy_kopek_1 = [700, 700, 700] }]");
  run.put_hero(Storey::bottom, 1011);
  // All three stand at the same spot beside him, so each could bite in this one step. The loss is
  // 5, not 15.
  for (Entity& dog : run.scene().all(kinds::enemy_kopek)) dog.position.x = 970;
  run.step();
  EXPECT_EQ(run.degisken().player_life, 95);
}

TEST(Injuries, DeathInTheExitStillCompletesTheLevel) {
  TestGame run;
  run.open_level("");
  // He stands in the exit with no life left, so both endings fall due together, and the exit must
  // win.
  run.put_hero(Storey::top, 174);
  run.degisken().player_life = 0;
  run.step(2);
  EXPECT_TRUE(run.scene().exists(kinds::devam));
  EXPECT_FALSE(run.scene().exists(kinds::bitti));
}

TEST(Injuries, AfterHisDeathTheFightIsOverAndTheLevelRunsOnUnderThePanel) {
  TestGame run;
  run.open_level("room = [{ zone = 4, door = 300, far = 700, enemy_zombi_4 = [420] }]",
                 {.chapter = 20, .stage = 2});
  run.put_hero(Storey::middle, 280);
  Degisken& level = run.degisken();
  ASSERT_TRUE(run.run_until([&] { return level.savas(4); }, 100));
  // Leaves him so little that the next hit kills him.
  level.player_life = 1;
  ASSERT_TRUE(run.run_until([&] { return run.scene().exists(kinds::bitti); }, 300));
  // The zombie is still there, so the fight has ended through the hero's death and not for want of
  // enemies.
  ASSERT_TRUE(run.scene().exists(kinds::enemy_zombi));
  EXPECT_FALSE(level.savas(4));

  // What his shots made the zombie drop can still be taken, the panel over it or not.
  constexpr Kind pick_up{"puan"};
  int worth = 0;
  for (const Entity& dropped : run.scene().all(pick_up)) worth += dropped.number();
  // Without a drop, the taps and the total below would check nothing.
  EXPECT_GT(worth, 0);
  for (const Entity& dropped : run.scene().all(pick_up)) run.tap(dropped);
  // The ambush runs on past him and out of the building, where nothing is kept.
  run.step(800);
  // The number shown there must equal the sum worked out before the first tap.
  EXPECT_EQ(Screen(run).text_at({1227, 56}), std::to_string(worth));
  EXPECT_FALSE(level.savas(4));
  EXPECT_EQ(run.count(kinds::skeleton_aktif) + run.count(kinds::enemy_skeleton_1), 0);
}

TEST(Fittings, OneArmedTapActsOnOneLampOrTrap) {
  TestGame run;
  run.open_level(R"(
    room = [{ zone = 1, door = 900, far = 600, lamp = 750 }, { zone = 2, door = 600, far = 300, lamp = 450 }]
    bottom.oda_kor = [400, 700]
  )");
  Degisken& level = run.degisken();
  // Nothing is armed yet, so the tap must leave both lamps.
  run.tap(run.the(kinds::lamba));
  EXPECT_EQ(run.count(kinds::lamba), 2);

  // Arms one tap for a lamp and one for a trap.
  level.lambatekrar = false;
  level.kor = true;
  // The first tap of each kind brings the count from 2 to 1 and spends the arming; the second must
  // leave it at 1.
  for (const Kind kind : {kinds::lamba, kinds::lamba, kinds::oda_kor, kinds::oda_kor}) {
    run.tap(run.the(kind));
    EXPECT_EQ(run.count(kind), 1);
  }

  const auto& trap = run.the<OdaKor>(kinds::oda_kor);
  level.elec_active = level.elec_click = true;
  run.tap(trap);
  EXPECT_TRUE(trap.elek);
  // One step with this off clears the trap's elek, and switching it on again must not bring that
  // back without a new tap.
  level.elec_active = false;
  run.step();
  level.elec_active = true;
  run.step();
  EXPECT_FALSE(trap.elek);
}

}  // namespace
}  // namespace grimbolt
