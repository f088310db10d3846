/*
 * Runs the whole game from its start screen and checks the menu, the tutorial behind it and what
 * ends up in the save file. A test usually writes a save, starts the game on it, presses controls
 * by their kind name, and then compares the screen, the sounds and the file. The file is read back
 * through a separate loader, so a change that reached memory but not the storage is noticed. The
 * device object records adverts, achievements and notices in place of real services.
 */
#include <gmock/gmock.h>

#include "frontend/progress/potions.h"
#include "frontend/progress/save_file.h"
#include "support/picture.h"
#include "support/screen.h"
#include "support/screen_checks.h"

namespace grimbolt {
namespace {

using testing::ElementsAre;

struct Menu : testing::Test, Filmed {
  // The save has to be in storage before the game starts, since the start is what reads it. It can
  // be called again within a test to start over on another save.
  void start_with(std::string_view save) {
    device.storage.write(save_file_name, save);
    game.start();
    step();
  }
  void press(const char* control) { tap(the(Kind(control))); }
  bool music_plays() const {
    return audio.is_playing("snd_music"_sound) || audio.is_playing("snd_music2"_sound);
  }
  // Loads into globals of its own, so the running game stays untouched. Loading creates a missing
  // file, so call it after the game has started if the file's absence matters.
  Globals saved() {
    Globals found;
    SaveFile(device.storage, found).load();
    return found;
  }
};

TEST_F(Menu, AFirstRunLeadsThroughTheTutorialToTheMap) {
  game.start();
  step();
  EXPECT_EQ(device.adverts.units.size(), 3);
  EXPECT_TRUE(device.achievements.logged_in);
  EXPECT_TRUE(music_plays());

  // With no level reached and the potions full, neither continuing nor asking for a potion has
  // anything to do, so the menu stays and no video runs.
  press("menu_con");
  press("menu_ticket");
  EXPECT_EQ(scene().name(), "rm_menu");
  EXPECT_EQ(device.adverts.videos_shown, 0);

  press("menu_new");
  ASSERT_EQ(scene().name(), "Level_tut");
  press("tut_ok_sol");
  // Four presses so far have made one click between them. The back arrow on the first page is
  // among those that must not add another.
  EXPECT_EQ(audio.count("snd_click"_sound), 1);
  // Two pages forward and one back leave the second page showing.
  for (const char* arrow : {"tut_ok_sag", "tut_ok_sag", "tut_ok_sol"}) press(arrow);
  EXPECT_EQ(the(Kind("tut_genel")).sprite(), "spr_tut1"_sprite);

  step(30);
  ASSERT_TRUE(device.adverts.banner);
  EXPECT_EQ(device.adverts.banner->at, (Vec2{220, 0}));

  // Three more presses reach the fifth and last page. Level 1 is saved by the press that leaves
  // it, not by arriving there.
  for (int page = 1; page < 4; ++page) press("tut_ok_sag");
  EXPECT_EQ(saved().level, 0);
  press("tut_ok_sag");
  EXPECT_EQ(scene().name(), "rm_map");
  EXPECT_EQ(saved().level, 1);
  EXPECT_FALSE(device.adverts.banner);
  EXPECT_THAT(device.achievements.posted, ElementsAre("tutorial", "progress_1"));
}

TEST_F(Menu, ContinueOpensThePageOfTheNewestLevel) {
  // The pages change after levels 24 and 96, so both sides of those borders are tried. Level 500
  // is cut to the highest value on loading and still finds the last page.
  const std::pair<int, const char*> cases[] = {{24, "rm_map"},  {25, "rm_map2"},  {96, "rm_map4"},
                                               {97, "rm_map5"}, {100, "rm_map5"}, {500, "rm_map5"}};
  for (const auto& [level, page] : cases) {
    start_with("[Options]\nLevel=" + std::to_string(level));
    press("menu_con");
    EXPECT_EQ(scene().name(), page) << level;
  }
}

TEST_F(Menu, AnOptionTakesEffectAndIsSavedAtOnce) {
  start_with("");
  // The second press on menu_tr chooses what is already chosen and must stay silent, hence three
  // clicks for four presses.
  for (const char* control : {"menu_tr", "menu_tr", "menu_gra_on", "menu_blood_on"}) press(control);
  EXPECT_EQ(audio.count("snd_click"_sound), 3);
  EXPECT_TRUE(Screen(*this).shows("YENİ OYUN"));
  EXPECT_EQ(Screen(*this).colour_of("YÜKSEK"), colours::white);
  EXPECT_NE(Screen(*this).colour_of("ORTA"), colours::white);
  EXPECT_EQ(saved(),
            (Globals{.lang = Language::turkish, .graphics = Graphics::high, .blood = true}));

  // Undoing the three choices must give back exactly the defaults, which also shows that no other
  // setting was touched on the way.
  for (const char* control : {"menu_en", "menu_gra_off", "menu_blood_off"}) press(control);
  EXPECT_EQ(saved(), Globals{});
}

TEST_F(Menu, LightsTheChosenOptionsOnButtonsThatLieOverTheBackdrop) {
  const auto looks = [&](const Image& shown, const char* control) {
    constexpr Vec2 clear_of_the_label{-80, 16};
    return patch_of(shown, the(Kind(control)).position + clear_of_the_label, 5);
  };
  start_with("");
  for (const auto& [chosen, other] :
       {std::pair{"menu_gra_off", "menu_gra_on"}, {"menu_blood_off", "menu_blood_on"}}) {
    SCOPED_TRACE(chosen);
    // Held as an image of its own, because it is compared with a picture taken after the press.
    const Image before = picture();
    press(other);
    step(5);  // Until it rises from the finger.
    const Image& after = picture();
    EXPECT_GT(looks(before, chosen).brightness(), looks(before, other).brightness() + 40);
    // The two buttons must trade looks: the newly chosen one now matches the old choice as it was,
    // and the other way round.
    EXPECT_LT(difference(looks(after, other), looks(before, chosen)), 3);
    EXPECT_LT(difference(looks(after, chosen), looks(before, other)), 3);
  }

  const Vec2 new_game = the(Kind("menu_new")).position;
  const Patch button = patch(new_game);
  // With the button hidden the same patch shows what lies behind it, and a clear difference proves
  // that the button was really drawn there.
  the(Kind("menu_new")).visible = false;
  EXPECT_GT(difference(button, patch(new_game)), 20);
}

TEST_F(Menu, AToggleIgnoresTapsUntilItRests) {
  start_with("[Options]\nMusic=0");
  const Entity& toggle = the(Kind("menu_music"));
  EXPECT_FALSE(music_plays());
  EXPECT_EQ(toggle.animation.shown(), 6);

  for (const bool on : {true, false}) {
    // The first tap starts the toggle turning and the rest fall into that turn, where they must be
    // ignored.
    for (int steps = 0; steps < 7; ++steps) tap(toggle);
    EXPECT_EQ(music_plays(), on);
    EXPECT_EQ(saved().music, on);
    EXPECT_EQ(Screen(*this).shows("MUSIC\nOFF"), !on);
    // Lets the animation come to rest, on frame 0 for on and frame 6 for off. The next pass
    // depends on it, as a toggle that still moves takes no tap.
    step(20);
    EXPECT_EQ(toggle.animation.shown(), on ? 0 : 6);
  }

  press("menu_sound");
  EXPECT_EQ(audio.master_gain(), 0);
  EXPECT_FALSE(saved().sound);
}

TEST_F(Menu, OnlyYesAndNoActWhileADialogIsOpen) {
  // The two potions must stay two, so the saved year may not lie so far back that the time away
  // refills them. Having fewer than five also means menu_ticket would show a video if it got
  // through.
  start_with("[Options]\nLevel=30\nIksir=2\nBlood=1\n[Time]\nYil=2030");
  for (const auto& [opener, no] : {std::pair{"menu_new", "menu_no_2"}, {"menu_exit", "menu_no"}}) {
    press(opener);
    // Forgets the sounds made by opening the dialog, so that whatever is heard next comes from a
    // control that should be dead.
    audio.played.clear();
    for (const char* control :
         {"menu_new", "menu_con", "menu_ticket", "menu_tr", "menu_gra_on", "menu_music",
          "menu_sound", "menu_score", "menu_ach", "menu_exit"}) {
      press(control);
    }
    EXPECT_THAT(audio.played, testing::IsEmpty());
    press(no);
    EXPECT_FALSE(Screen(*this).shows("YES"));
  }
  EXPECT_EQ(saved(), (Globals{.blood = true, .level = 30, .iksir = 2}));
  EXPECT_EQ(device.adverts.videos_shown, 0);
  EXPECT_EQ(device.achievements.achievement_views + device.achievements.leaderboard_views, 0);

  press("menu_ach");
  EXPECT_EQ(device.achievements.achievement_views, 1);

  // Confirming a new game resets the level but keeps the potions and the options.
  press("menu_new");
  press("menu_yes_2");
  EXPECT_EQ(scene().name(), "Level_tut");
  EXPECT_EQ(saved().level, 0);
  EXPECT_EQ(saved().iksir, 2);
  EXPECT_TRUE(saved().blood);
}

TEST_F(Menu, PotionsComeBackByVideoInLevelsAndBetweenRuns) {
  start_with("[Options]\nLevel=1\nIksir=0\n[Time]\nYil=2030\nMinutes=0\nSeconds=40");
  press("menu_ticket");
  EXPECT_EQ(device.adverts.videos_shown, 1);
  EXPECT_EQ(globals().iksir, 0);
  device.notices.post({VideoWatched{}});
  step();
  EXPECT_EQ(globals().iksir, 1);

  open("Level_1_1");
  // At 30 steps a second this is nine seconds. Together with the few steps around it, the
  // countdown falls from 40 to a little under 31 seconds and reads 00:30.
  step(270);
  open("rm_menu");
  EXPECT_TRUE(Screen(*this).shows("00:30"));
  press("menu_exit");
  press("menu_yes");
  ASSERT_TRUE(game.ended());

  TestGame next_run;
  // The second run shares nothing with the first but the saved storage. Of the 400 seconds away,
  // 30 finish the running potion and 360 give another, which leaves 350, or 05:50, less the steps
  // of opening the menu.
  next_run.device.storage = device.storage;
  next_run.device.calendar.advance(400);
  next_run.open("rm_menu");
  EXPECT_EQ(next_run.globals().iksir, 3);
  EXPECT_EQ(potion_countdown_text(next_run.globals()), "05:49");
}

TEST_F(Menu, ShowsTheInterstitialOnceAtTheFirstLookThatFindsItReady) {
  start_with("");
  step(160);
  device.adverts.has_interstitial = true;
  // Being ready is not enough to show it: with the step in start_with, 300 steps have passed and
  // the menu has not yet looked. The long run afterwards gives it many more chances, and one
  // showing must remain the total.
  step(139);
  EXPECT_EQ(device.adverts.interstitials_shown, 0);
  step(1000);
  EXPECT_EQ(device.adverts.interstitials_shown, 1);
}

TEST_F(Menu, ItsScreensAreTidyInBothLanguages) {
  for (const char* language : {"0", "1"}) {
    start_with(std::string("[Options]\nMusic=0\nSound=0\nLanguage=") + language);
    std::vector<Kind> controls;
    for (const char* name : {"menu_new", "menu_con", "menu_ticket", "menu_en", "menu_tr",
                             "menu_gra_on", "menu_gra_off", "menu_blood_on", "menu_blood_off",
                             "menu_music", "menu_sound", "menu_score", "menu_ach", "menu_exit"}) {
      controls.emplace_back(name);
    }
    expect_tidy_screen(*this, controls);

    press("menu_new");
    // The save names no level, so a new game goes straight to the tutorial without a dialog. The
    // forward arrow ends the loop by leaving the last page.
    while (scene().name() == "Level_tut") {
      expect_tidy_screen(*this, {Kind("tut_ok_sol"), Kind("tut_ok_sag")});
      press("tut_ok_sag");
    }
    open("rm_over");
    expect_tidy_screen(*this, {Kind("over_menu")});
  }
}

}  // namespace
}  // namespace grimbolt
