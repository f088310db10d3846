/*
 * Drives the map pages through simulated taps and steps and checks which level gets selected,
 * which scene opens and what happens to potions, music and adverts. The fixture sets the progress
 * and the potions before it opens a page, because the page picks its level as it opens. After that
 * a test taps an entity, lets the game step and reads the result from the scene, the globals or
 * the recording device. Two of the tests look at the drawn picture instead.
 */
#include <gmock/gmock.h>

#include "frontend/map/level_button.h"
#include "frontend/map/page_arrow.h"
#include "frontend/scene_names.h"
#include "support/picture.h"
#include "support/screen_checks.h"

namespace grimbolt {
namespace {

constexpr SoundId click = "snd_click"_sound;
constexpr SoundId music = "snd_music"_sound;

struct Map : Filmed {
  // The music is started before the page opens, so that the tests can read the gain the page and
  // the start button give it.
  Map(std::string_view page, int level, int potions = 3) {
    globals().level = level;
    globals().iksir = potions;
    audio.loop(music);
    open(page);
  }

  Entity& button(int level) const { return *scene().numbered(kinds::map, level); }
  MapStart& start() const { return the<MapStart>(kinds::map_start); }
};

// The selected level is the newest one, capped by the last level of the page: level 100 gives 72
// on rm_map3 and 99 on rm_map5. An arrow that may not lead on leaves the same scene open, as
// rm_map2 does at level 25.
TEST(Map, APageOpensOnItsNewestLevelAndItsArrowsLeadOnlyToUnlockedPages) {
  const struct {
    std::string_view page;
    int level;
    int selected;
    std::string_view before;
    std::string_view after;
  } cases[] = {
      {"rm_map", 1, 1, "rm_map", "rm_map"},       {"rm_map", 24, 24, "rm_map", "rm_map"},
      {"rm_map", 25, 24, "rm_map", "rm_map2"},    {"rm_map2", 25, 25, "rm_map", "rm_map2"},
      {"rm_map3", 100, 72, "rm_map2", "rm_map4"}, {"rm_map4", 97, 96, "rm_map3", "rm_map5"},
      {"rm_map5", 100, 99, "rm_map4", "rm_map5"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.page << " at level " << row.level);
    Map map(row.page, row.level);
    EXPECT_EQ(map.start().map, row.selected);
    map.tap(map.the(kinds::map_ok1));
    EXPECT_EQ(map.scene().name(), row.before);
    // The first arrow may have left the page, so it is opened again before the second is tried.
    map.open(row.page);
    map.tap(map.the(kinds::map_ok2));
    EXPECT_EQ(map.scene().name(), row.after);
  }
}

TEST(Map, OnlyAnUnlockedButtonThatIsNotSelectedTakesATap) {
  Map map("rm_map", 7);
  map.step(8);
  EXPECT_GT(map.button(7).animation.shown(), 0);

  // Level 8 is locked, 7 is already selected, 5 is taken, and the second tap on 5 finds it
  // selected. One click from four taps shows that the refused ones are silent.
  for (const int level : {8, 7, 5, 5}) map.tap(map.button(level));
  map.step(8);
  EXPECT_EQ(map.start().map, 5);
  EXPECT_EQ(map.audio.count(click), 1);
  EXPECT_GT(map.button(5).animation.shown(), 0);
  EXPECT_EQ(map.button(7).animation.frame, 0);
}

TEST(Map, TheNinthButtonWaitsForTheFingerToLift) {
  Map map("rm_map", 12);
  Input input;
  input.taps = {map.button(9).position};
  map.game.step(input);
  EXPECT_EQ(map.start().map, 12);
  // The swap turns the same point from a tap into a release, so the second step brings the lift
  // without a new touch.
  std::swap(input.taps, input.releases);
  map.game.step(input);
  EXPECT_EQ(map.start().map, 9);
}

TEST(Map, ShowsDoneNewestAndLockedLevelsEachInALookOfItsOwn) {
  Map map("rm_map", 5);
  const Image& shown = map.picture();
  const auto body = [&](int level) {
    // The offset keeps the sampled patch off the figures, which differ from button to button and
    // would spoil the comparison.
    constexpr Vec2 clear_of_the_number{-18, -14};
    return patch_of(shown, map.button(level).position + clear_of_the_number, 5);
  };
  const Patch done = body(3);
  const Patch newest = body(5);
  const Patch locked = body(7);
  EXPECT_GT(difference(done, newest), 40);
  EXPECT_GT(difference(newest, locked), 40);
  EXPECT_GT(difference(locked, done), 40);
  EXPECT_LT(difference(done, body(1)), 3);
  EXPECT_LT(difference(locked, body(9)), 3);
  // A locked level is the dullest.
  EXPECT_LT(locked.saturation(), std::min(done.saturation(), newest.saturation()));
}

TEST(Map, StartOpensTheWayIntoTheLevelAndChargesOnlyWhereNoItemsAreChosen) {
  // Each row starts with one potion. Levels 1, 4 and 21 spend it on the tap, while from 22 on it
  // is still there when the next scene opens.
  const struct {
    int level;
    int potions_left;
    std::string_view opens;
    double music_gain;
  } cases[] = {
      {1, 0, "Level_1_1", 0.2}, {4, 0, "ID_2_1", 0},    {21, 0, "Level_7_3", 0.2},
      {22, 1, "ID_8_1", 0},     {23, 1, "IS_8_2", 0.5}, {82, 1, "IS_25_6", 0.5},
      {99, 1, "IS_29_3", 0.5},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.level);
    Map map(scene_names::map_page_of(row.level), all_levels_completed, 1);
    map.tap(map.button(row.level));
    map.step(30);
    ASSERT_TRUE(map.device.adverts.banner);

    // Both fingers land in one step. The second must neither charge again nor, with the last
    // potion gone, bring up the video.
    Input two_fingers;
    two_fingers.taps.assign(2, map.start().position);
    map.game.step(two_fingers);
    EXPECT_EQ(map.scene().name(), row.opens);
    EXPECT_EQ(map.globals().iksir, row.potions_left);
    EXPECT_EQ(map.audio.gain(music), row.music_gain);
    EXPECT_FALSE(map.device.adverts.banner);
    EXPECT_EQ(map.device.adverts.videos_shown, 0);
  }
}

TEST(Map, WithoutAPotionStartOffersAVideoThatGivesOne) {
  Map map("rm_map", 2, 0);
  EXPECT_FALSE(Screen(map).shows("START"));
  map.tap(map.start());
  EXPECT_EQ(map.device.adverts.videos_shown, 1);
  EXPECT_EQ(map.audio.count(click), 0);

  // A notice of another kind arrives first, to show that a potion comes from a watched video and
  // not from just any advert notice.
  map.device.notices.post({BannerLoad{.loaded = true}});
  map.step();
  EXPECT_EQ(map.globals().iksir, 0);

  map.device.notices.post({VideoWatched{}});
  map.step();
  EXPECT_TRUE(Screen(map).shows("START"));
  map.tap(map.start());
  EXPECT_EQ(map.scene().name(), "Level_1_2");
}

TEST(Map, APageRaisesTheMusicPostsTheProgressAndShowsABannerUntilMenuIsTapped) {
  Map map("rm_map", 19);
  EXPECT_THAT(map.device.achievements.posted,
              testing::ElementsAre("progress_1", "progress_2", "progress_3"));

  // The gain is lowered first, as if coming back from a level; otherwise a page that left the
  // music alone would pass as well.
  map.audio.fade(music, 0.2, 0);
  map.open("rm_map");
  EXPECT_EQ(map.audio.gain(music), 1);

  // The banner is due on the thirtieth step after the page opens, so 29 steps must still show
  // none.
  map.step(29);
  EXPECT_FALSE(map.device.adverts.banner);
  map.step();
  ASSERT_TRUE(map.device.adverts.banner);
  EXPECT_EQ(map.device.adverts.banner->at, (Vec2{220, 0}));

  map.tap(map.the(Kind("map_menu")));
  EXPECT_EQ(map.scene().name(), "rm_menu");
  EXPECT_FALSE(map.device.adverts.banner);
}

TEST(Map, EveryPageIsTidyInBothLanguages) {
  for (const std::string_view page : scene_names::map_pages) {
    for (const Language language : {Language::english, Language::turkish}) {
      // With no potions the start button offers a video instead of START, so both of its looks are
      // checked.
      for (const int potions : {0, 5}) {
        SCOPED_TRACE(page);
        Map map(page, all_levels_completed, potions);
        map.globals().lang = language;
        expect_tidy_screen(
            map, {kinds::map, kinds::map_start, kinds::map_ok1, kinds::map_ok2, Kind("map_menu")});
      }
    }
  }
}

}  // namespace
}  // namespace grimbolt
