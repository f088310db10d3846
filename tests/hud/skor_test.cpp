/*
 * Follows the purse and the score from the start of a level to the panel that ends it. The score
 * is posted once, on the step in which the button of the panel appears, and the purse is then
 * counted into the shown score point by point. Most results are read as text at fixed places on
 * the screen, so moving a label means changing the points here. The last test measures the drawn
 * figures on the coin.
 */
#include "hud/skor.h"

#include <gmock/gmock.h>

#include "support/picture.h"
#include "support/screen.h"

namespace grimbolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LevelId level_63{.chapter = 21, .stage = 3};  // Starts with 25 points.

class SkorTest : public testing::Test, public TestGame {
 protected:
  Skor& skor() const { return Skor::of(scene()); }
  std::string purse_text() const { return Screen(*this).text_at({1227, 56}); }
  std::string score_text() const { return Screen(*this).text_at({640, 365}); }

  /// Walks the hero out of an empty level, up to the step in which its button appears.
  void complete(LevelId level) {
    // The hero is put near the exit on the top storey, so an empty level is over soon. The
    // function returns nothing because ASSERT_TRUE needs that.
    open_level("", level);
    put_hero(Storey::top, 180);
    ASSERT_TRUE(run_until([&] { return scene().exists(kinds::devam); }));
  }
};

TEST_F(SkorTest, StartsWithTheLevelsPurse) {
  for (const auto& [level, purse] : {std::pair<LevelId, const char*>{{1, 1}, "0"},
                                     {{8, 1}, "5"},
                                     {{22, 4}, "0"},
                                     {{28, 4}, "50"},
                                     {{29, 3}, "1"}}) {
    open_level("", level);
    EXPECT_EQ(purse_text(), purse) << level.scene_name();
  }
}

TEST_F(SkorTest, NeverSpendsMoreThanThePurseHolds) {
  open_level("", level_63);
  // A refused purchase must leave the purse whole, or the 25 asked for next would fail.
  EXPECT_FALSE(skor().spend(26));
  EXPECT_TRUE(skor().spend(25));
  EXPECT_EQ(purse_text(), "0");
}

TEST_F(SkorTest, PostsTheScoreOnceAndThenCountsThePurseIntoIt) {
  complete(level_63);
  // Level 63 gives 63000, and the 25 points of the purse are in the posted score before the count
  // has begun.
  EXPECT_THAT(device.achievements.scores, ElementsAre(63'025));
  step(19);
  EXPECT_EQ(score_text(), "");
  // The twentieth step moves the first point: 63001 on the panel and 24 in the purse.
  step();
  EXPECT_EQ(score_text(), "SCORE: 63001");
  EXPECT_EQ(purse_text(), "24");
  step(100);
  EXPECT_EQ(score_text(), "SCORE: 63025");
  EXPECT_EQ(purse_text(), "0");
  EXPECT_EQ(audio.count("snd_point"_sound), 25);
  // Still a single entry: the end of the count must not post again.
  EXPECT_THAT(device.achievements.scores, ElementsAre(63'025));
}

TEST_F(SkorTest, EndsTheCountOnThePostedScoreWhateverHappensToThePurse) {
  for (const int change : {-10, +4}) {
    complete(level_63);
    step(25);
    // The purse changes in the middle of the count, once down and once up. The end is fixed by the
    // score already posted, not by what the purse still holds.
    skor().earn(change);
    step(100);
    EXPECT_EQ(score_text(), "SCORE: 63025") << change;
  }
}

TEST_F(SkorTest, CountsWithoutTheLeaderboardAndDoesNotPostLater) {
  device.achievements.is_available = false;
  complete({});
  // The leaderboard comes back before the count starts, which must not make up for the missed
  // post.
  device.achievements.is_available = true;
  step(20);
  EXPECT_EQ(score_text(), "SCORE: 1000");
  EXPECT_THAT(device.achievements.scores, IsEmpty());
}

TEST_F(SkorTest, TitlesTheCompletePanel) {
  complete({.chapter = 8, .stage = 1});
  const Screen screen(*this);
  EXPECT_EQ(screen.text_at({640, 230}), "LEVEL - 22");
  EXPECT_EQ(screen.text_at({640, 290}), "COMPLETE");
  EXPECT_EQ(screen.text_at({640, 450}), "CONTINUE");
  // This is where the failed panel has its button, so nothing may be written there now.
  EXPECT_EQ(screen.text_at({350, 450}), "");
}

TEST_F(SkorTest, TitlesTheFailedPanelAndGivesNoScore) {
  globals().lang = Language::turkish;
  open_level("", all_levels.back());
  // Without life the level is lost, and the other panel appears further left.
  degisken().player_life = 0;
  step(60);
  const Screen screen(*this);
  EXPECT_EQ(screen.text_at({350, 270}), "BÖLÜM - 99");
  EXPECT_EQ(screen.text_at({350, 335}), "OLMADI!");
  EXPECT_EQ(screen.text_at({350, 450}), "ANLADIM");
  EXPECT_EQ(score_text(), "");
  EXPECT_EQ(purse_text(), "1");
  EXPECT_THAT(device.achievements.scores, IsEmpty());
}

/// How many rows of the coin's face the purse's figures fill, as the window shows them.
int purse_height(int purse) {
  constexpr Box face{.left = 1202, .top = 20, .right = 1252, .bottom = 95};  // Inside the rim.
  constexpr double ink = 40;
  Filmed run;
  run.open_level("");
  Skor::of(run.scene()).earn(purse);
  const Image& shown = run.picture();
  int rows = 0;
  for (int y = int(face.top); y < face.bottom; ++y) {
    for (int x = int(face.left); x < face.right; ++x) {
      // Light pixels are passed over. The first dark one counts the row and ends it, so a row with
      // several figures is counted once.
      if (patch_of(shown, {1.0 * x, 1.0 * y}, 1).brightness() >= ink) continue;
      ++rows;
      break;
    }
  }
  return rows;
}

TEST(Purse, FromFourFiguresOnIsWrittenSmallerToStayOnItsCoin) {
  const int three_figures = purse_height(999);
  // Makes sure that figures were found at all; with none, the comparison below would say nothing
  // about their size.
  EXPECT_GT(three_figures, 15);
  EXPECT_LT(purse_height(1000), three_figures - 3);
}

}  // namespace
}  // namespace grimbolt
