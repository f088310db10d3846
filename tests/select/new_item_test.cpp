/*
 * Opens the screens that introduce a chapter's new item and checks the music around the jingle,
 * the scene that the arrow leads to, and the layout of the texts. The test audio is told how long
 * a sound lasts, so the end of the jingle falls on a known step.
 */
#include "select/item_cards.h"
#include "select/new_items.h"
#include "select/select_kinds.h"
#include "support/screen_checks.h"

namespace grimbolt {
namespace {

constexpr SoundId music = "snd_music"_sound;

TEST(NewItem, TheMusicMakesWayForTheJingleUnlessSoundIsOff) {
  TestGame test;
  test.audio.seconds_of_a_sound = 2;
  test.audio.loop(music);
  test.open("ID_5_1");
  // Two seconds are 60 steps, so the music is still silent after 59 and returns with the next.
  test.step(59);
  EXPECT_EQ(test.audio.gain(music), 0);
  test.step();
  EXPECT_EQ(test.audio.gain(music), 1);

  test.globals().sound = false;
  // With the sound off, the screen must leave this gain alone. The jingle's count stays at 1, from
  // the first visit.
  test.audio.fade(music, 0.2, 0);
  test.open("ID_5_1");
  test.step(90);
  EXPECT_EQ(test.audio.gain(music), 0.2);
  EXPECT_EQ(test.audio.count("snd_new_item"_sound), 1);
}

TEST(NewItem, ItsLevelStartsWithTheMusicUnderTheFightWhenTheJingleIsOverOrNot) {
  constexpr int jingle_steps = 60;
  // The arrow is tapped at step 30, during the jingle, or at step 90, after it. In the first case
  // the 30 steps in the level run past the jingle's end, which must not bring the music back to
  // full gain.
  for (const int looked : {jingle_steps / 2, jingle_steps + 30}) {
    SCOPED_TRACE(looked);
    TestGame test;
    test.audio.seconds_of_a_sound = 2;
    test.audio.loop(music);
    test.open("ID_3_1");
    test.step(looked);
    test.tap(test.the(kinds::id_ileri));
    ASSERT_EQ(test.scene().name(), "Level_3_1");
    test.step(30);
    EXPECT_EQ(test.audio.gain(music), 0.2);
  }
}

TEST(NewItem, TheArrowLeadsToTheLevelOrToItsChoiceOfItems) {
  for (const auto& [from, to] : {std::pair{"ID_7_1", "Level_7_1"}, {"ID_8_1", "IS_8_1"}}) {
    TestGame test;
    test.open(from);
    test.step(30);
    EXPECT_TRUE(test.device.adverts.banner);
    test.tap(test.the(kinds::id_ileri));
    EXPECT_EQ(test.scene().name(), to);
    EXPECT_FALSE(test.device.adverts.banner);
    EXPECT_EQ(test.globals().iksir, max_potions);
  }
}

TEST(NewItem, EveryChapterIntroducesTheItemThatItAddsTidilyInBothLanguages) {
  constexpr Box plate = Box::around({640, 636}, {900, 128});
  for (int chapter = 2; chapter <= chapter_count; ++chapter) {
    SCOPED_TRACE(chapter);
    TestGame test;
    test.open(LevelId{.chapter = chapter, .stage = 1}.new_item_scene_name());
    const GameState& state = test.game.state();
    // Turkish has to come last, because the title check after the loop uses the language left set
    // here.
    for (const Language language : {Language::english, Language::turkish}) {
      test.globals().lang = language;
      expect_tidy_screen(test, {kinds::id_ileri});
      const Screen screen(test);
      const auto* lines = screen.find(state.text(new_item_of(chapter).lines));
      ASSERT_NE(lines, nullptr);
      EXPECT_TRUE(encloses(plate, box_of(*lines)));
    }
    // In Turkish every title is the item's name as it stands.
    const Item added = items_of_chapter(chapter).back().item;
    EXPECT_TRUE(Screen(test).shows(state.text(item_card(added).name)));
  }
}

}  // namespace
}  // namespace grimbolt
