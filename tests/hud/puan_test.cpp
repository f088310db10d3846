/*
 * Checks the pick-ups that pay points: how they drift, how a tap takes them, and how they reach
 * the purse or fade first. Tests drop them straight into an empty level, tap, and let enough steps
 * pass for the flight to end. What was paid is read from the purse, and the sounds tell how often
 * it happened.
 */
#include "hud/puan.h"

#include <gtest/gtest.h>

#include "hud/skor.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

class PuanTest : public testing::Test, public TestGame {
 protected:
  PuanTest() { open_level(""); }

  // Spawns the pick-up directly and so goes past the point boost, which is applied by
  // drop_pick_up.
  Puan& drop(int worth, Vec2 at = {900, 600}) { return scene().spawn<Puan>(at, worth); }
  int purse() const { return Skor::of(scene()).point(); }
  bool all_gone() const { return !scene().exists(Puan::own_kind); }
};

TEST_F(PuanTest, ReachesThePurseFromAnywhereAndPaysOnce) {
  int dropped = 0;
  int worth = 0;
  for (int x = 40; x <= 1240; x += 37) {
    for (int y = 200; y <= 660; y += 53) {
      // The remainder runs through the grades in turn from 1 to the top one, so each is tried in
      // many places on the grid.
      const Puan& pick_up = drop(1 + dropped++ % Puan::top_grade, {1.0 * x, 1.0 * y});
      worth += pick_up.number();
      tap(pick_up);
    }
  }
  ASSERT_TRUE(run_until([&] { return all_gone(); }, 60));
  EXPECT_EQ(purse(), worth);
  // One sound for each pick-up shows that none was collected twice, which the sum alone would not
  // tell apart from a missed one.
  EXPECT_EQ(audio.count("snd_collect"_sound), dropped);
}

TEST_F(PuanTest, OneTapTakesAWholeHeap) {
  drop(2);
  // Both lie on the same spot, and the single tap must reach the lower one too: 2 and 3 make 5.
  tap(drop(3));
  step(60);
  EXPECT_EQ(purse(), 5);
  EXPECT_EQ(audio.count("snd_click"_sound), 2);
}

TEST_F(PuanTest, TakesAFingerThatLandsBesideIt) {
  // The last point is about 44 away from the centre, so a round reach of 31 would not be enough.
  for (const Vec2 beside : {Vec2{-31, 0}, {31, 0}, {0, -31}, {0, 31}, {31, 31}}) {
    const Puan& pick_up = drop(1);
    step();  // On the move, as it is when a finger goes for it.
    tap(pick_up.position + beside);
    step(60);
    EXPECT_TRUE(all_gone()) << beside.x << ", " << beside.y;
  }
  EXPECT_EQ(purse(), 5);
}

TEST_F(PuanTest, FadesUnpaidIfLeftOrTappedTooLate) {
  drop(1);
  // It is still there after 632 steps and gone after 634.
  step(632);
  EXPECT_FALSE(all_gone());
  step(2);
  EXPECT_TRUE(all_gone());

  open_level("");
  Puan& late = drop(4);
  step(620);
  // About a dozen steps before it fades, it is put at the far side of the screen from the purse.
  // The tap must neither pay it nor keep it alive.
  late.position = {100, 600};
  tap(late);
  step(60);
  EXPECT_TRUE(all_gone());
  EXPECT_EQ(purse(), 0);
}

TEST_F(PuanTest, DriftsToTheEdgeOfTheHerosBandAndRestsThere) {
  constexpr PerStorey<Box> bands{
      .bottom = {40, 220, 1240, 660}, .middle = {40, 220, 1240, 490}, .top = {40, 0, 1240, 490}};
  for (const Storey storey : all_storeys) {
    open_level("");
    put_hero(storey, 640);
    step();
    for (int dropped = 0; dropped < 30; ++dropped) drop(1, hero().position);
    // Long enough to come to rest but well short of the 632 steps after which they fade, so the
    // loop below has something to check.
    step(400);
    for (const Entity& pick_up : scene().all(Puan::own_kind)) {
      EXPECT_TRUE(pick_up.motion.at_rest());
      // A distance above zero means that it stopped just outside the band, and at most 4 beyond
      // it.
      EXPECT_GT(distance(bands[storey], pick_up.position), 0);
      EXPECT_LE(distance(bands[storey], pick_up.position), 4);
    }
  }
}

TEST_F(PuanTest, IgnoresTapsOnceTheHeroIsAtTheExit) {
  put_hero(Storey::top, 170);
  step(5);
  tap(drop(3, {1000, 300}));
  step(60);
  EXPECT_FALSE(all_gone());
  EXPECT_EQ(audio.count("snd_click"_sound), 0);
}

TEST_F(PuanTest, ComesOneGradeHigherUnderThePointBoost) {
  std::vector<int> worths;
  for (const bool boost : {false, true}) {
    degisken().puan_arttir = boost;
    for (const int grade : {1, 4}) drop_pick_up(hero(), grade, hero().position);
  }
  for (const Entity& pick_up : scene().all(Puan::own_kind)) worths.push_back(pick_up.number());
  // Without the boost grades 1 and 4 stay as they are. With it 1 becomes 2, while 4 is already the
  // top and stays.
  EXPECT_EQ(worths, (std::vector{1, 4, 2, 4}));
}

}  // namespace
}  // namespace grimbolt
