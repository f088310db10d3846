/*
 * Plays the end of a level and of the whole game, and checks where the player lands, what is
 * saved, and which achievements, adverts and sounds come of it. Ended prepares a finished level on
 * top of TestGame; the tests then step, tap a button or let time run out, and read the result from
 * the scene, the storage and the fake device. Progress is written on leaving the panel, so the
 * saved level has to be read after that.
 */
#include <gmock/gmock.h>

#include "frontend/progress/save_file.h"
#include "hud/skor.h"
#include "support/screen_checks.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

/// A level that has just ended, with its button up.
struct Ended : TestGame {
  Ended(int level, int newest, Outcome outcome, int purse = 0) {
    // The progress goes in before the level opens, so that the level starts from it.
    save_file_of(game.state()).set_level(newest);
    open_level("", LevelId::numbered(level));
    // Earning the difference sets the purse to the exact sum, whatever the level began with.
    Skor::of(scene()).earn(purse - Skor::of(scene()).point());
    degisken().bittikare = degisken().bittibutton = outcome;
    step();
  }

  int saved_level() {
    Globals found;
    // Loaded into fresh Globals, so the answer is what was really written and not what the game
    // holds in memory.
    SaveFile(device.storage, found).load();
    return found.level;
  }
  /// Without those that the map posts whenever it opens.
  std::vector<std::string> achievements() const {
    std::vector<std::string> posted = device.achievements.posted;
    std::erase_if(posted, [](const std::string& id) { return id.starts_with("progress"); });
    return posted;
  }
};

TEST(LevelComplete, UnlocksAndRewardsOnlyAFirstCompletion) {
  struct Case {
    int level;
    int newest;
    int purse;
    const char* destination;
    std::vector<std::string> achievements;
  };
  // Level 24 leads on to the second page while 23 stays on the first. A repeat, such as 12 with 50
  // reached, saves 50 again and earns nothing. The full purse needs 500 on the first completion of
  // level 98: 499 is too little, and 500 on level 23 does not count.
  const Case cases[] = {
      {23, 23, 500, "rm_map", {}},  {24, 24, 0, "rm_map2", {"chapter_8"}},
      {12, 50, 0, "rm_map", {}},    {96, 96, 0, "rm_map5", {"chapter_28"}},
      {98, 98, 499, "rm_map5", {}}, {98, 98, 500, "rm_map5", {"full_purse"}},
      {98, 99, 500, "rm_map5", {}}, {99, 99, 0, "rm_over", {}},
      {99, 100, 0, "rm_over", {}},
  };
  for (const auto& [level, newest, purse, destination, achievements] : cases) {
    SCOPED_TRACE(testing::Message() << "level " << level << " of " << newest << ", " << purse);
    Ended test(level, newest, Outcome::complete, purse);
    test.step(200);  // The count-up takes from the purse meanwhile.
    test.tap(test.the(kinds::devam));

    EXPECT_EQ(test.scene().name(), destination);
    EXPECT_EQ(test.saved_level(), std::max(level + 1, newest));
    EXPECT_EQ(test.achievements(), achievements);
  }
}

TEST(LevelComplete, LeavesByItselfAndUnlocksWithoutTheAchievementService) {
  Ended test(3, 3, Outcome::complete);
  test.device.achievements.is_available = false;
  test.device.adverts.has_interstitial = true;
  // One step short of leaving: the advert has been shown, but level 4 is not saved yet.
  test.step(904);
  EXPECT_EQ(test.device.adverts.interstitials_shown, 1);
  EXPECT_EQ(test.saved_level(), 3);

  test.step();
  EXPECT_EQ(test.scene().name(), "rm_map");
  EXPECT_EQ(test.saved_level(), 4);
  EXPECT_EQ(test.audio.count("snd_click"_sound), 0);
  EXPECT_THAT(test.device.achievements.posted, testing::IsEmpty());
}

TEST(LevelFailed, ShowsABannerAndGoesBackToTheLevelsOwnPage) {
  Ended test(24, 24, Outcome::failed);
  test.device.adverts.display = {1920, 1080};
  test.step(45);
  EXPECT_EQ(test.device.adverts.banner, (Banner{.size = BannerSize::box, .at = {960, 300}}));

  test.tap(test.the(kinds::bitti));
  // Failing level 24 returns to the first page, where completing it would have opened rm_map2.
  EXPECT_EQ(test.scene().name(), "rm_map");
  EXPECT_EQ(test.saved_level(), 24);
  EXPECT_FALSE(test.device.adverts.banner);
}

TEST(LevelEnd, BothPanelsAreTidyInBothLanguages) {
  for (const Language language : {Language::english, Language::turkish}) {
    for (const auto& [outcome, button] :
         {std::pair{Outcome::complete, kinds::devam}, {Outcome::failed, kinds::bitti}}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(language) << static_cast<int>(outcome));
      Ended test(99, 99, outcome, 9999);
      test.globals().lang = language;
      test.step(200);  // The score has counted up.
      expect_tidy_screen(test, {button});
    }
  }
}

TEST(AllCompleted, PlaysOneVideoForNothingAndLeadsToTheMenu) {
  TestGame test;
  test.globals().iksir = 1;
  test.open("rm_over");
  test.step(89);
  EXPECT_EQ(test.device.adverts.videos_shown, 0);
  test.step(200);
  EXPECT_EQ(test.device.adverts.videos_shown, 1);

  test.device.notices.post({VideoWatched{}});
  const Vec2 menu = test.the(Kind("over_menu")).position;
  // Two taps on the button in one step must act as one, which the single click confirms.
  test.game.step({.taps = {menu, menu}});
  EXPECT_EQ(test.scene().name(), "rm_menu");
  EXPECT_EQ(test.globals().iksir, 1);
  EXPECT_EQ(test.audio.count("snd_click"_sound), 1);
}

}  // namespace
}  // namespace grimbolt
