/*
 * Plays whole games on the local services, with an in-memory device, to check adverts, cards, the
 * achievement record and the text dialog. Input goes through the services' step together with the
 * game, so a test sees both an overlay and what the game makes of it. Tests of the record build a
 * second LocalAchievements on the same storage to see what was really written.
 */
#include "app/local_services/local_services.h"

#include <gmock/gmock.h>

#include <set>

#include "frontend/progress/save_file.h"
#include "frontend/web/textbox.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

struct LocalServicesTest : testing::Test {
  void step(int count) {
    for (int done = 0; done < count; ++done) local.step(game, {});
  }
  // Taps the first entity of that kind, which must be in the open scene. The tap itself takes one
  // step, which counts in the timings below.
  void press(const char* control) {
    local.step(game, Input::tap(game.scene().first(Kind(control))->position));
  }

  // The order of these fields matters: local borrows from device, services is made by local, and
  // game runs on services and audio, so each must be built after what it uses.
  OfflineServices device;
  LocalServices local{content().settings, device.storage, device.notices};
  Services services = local.with(device.http, device.calendar);
  SilentAudio audio;
  Game game{content(), services, audio, 1};
};

TEST_F(LocalServicesTest, OnlyAVideoWatchedToItsEndGivesAPotionAndTheGameHoldsStillMeanwhile) {
  constexpr Vec2 close_button{1032, 128};
  device.storage.write(save_file_name, "[Options]\nIksir=1\n[Time]\nYil=2030");
  game.open("rm_menu");

  press("menu_ticket");
  const Globals before = game.state().globals;
  // These 148 steps, the press on menu_tr and the closing tap make 150 after the opening press,
  // one short of the 151 that earn the potion below. The press also falls while the video is up,
  // so the unchanged globals show that it did not reach the menu.
  step(148);
  press("menu_tr");
  local.step(game, Input::tap(close_button));
  EXPECT_EQ(game.state().globals, before);
  // A potion that came late, after the early close, would show up here.
  step(5);
  EXPECT_EQ(game.state().globals.iksir, 1);

  press("menu_ticket");
  step(151);
  EXPECT_EQ(game.state().globals.iksir, 2);
}

TEST_F(LocalServicesTest, EveryCardClosesOnAClickOfItsCornerButton) {
  struct Case {
    const char* opened_by;
    Vec2 close_button;
  };
  for (const auto& [opened_by, close_button] :
       {Case{"menu_score", {882, 78}}, Case{"menu_ach", {1122, 66}}}) {
    SCOPED_TRACE(opened_by);
    game.open("rm_menu");
    press(opened_by);
    ASSERT_NE(local.overlay(), nullptr);
    step(5);
    // A tap 60 to the left of the button must leave the card open, so that closing is tied to the
    // corner and not to a tap anywhere.
    local.step(game, Input::tap(close_button - Vec2{60, 0}));
    EXPECT_NE(local.overlay(), nullptr);
    local.step(game, Input::tap(close_button));
    EXPECT_EQ(local.overlay(), nullptr);
  }
}

TEST_F(LocalServicesTest, AnInterstitialNeedsAUnit) {
  game.start();
  // More than the 150 steps that are enough below, once a unit is set.
  step(400);
  EXPECT_EQ(local.overlay(), nullptr);

  services.adverts.initialise_unit("a unit");
  game.open("rm_menu");
  step(150);
  EXPECT_NE(local.overlay(), nullptr);
}

TEST_F(LocalServicesTest, AchievementsAndTheTenBestScoresOutlastTheRun) {
  game.state().achievements().boss_defeated(Weapon::uzi);
  // Twelve scores out of order, so the lowest two, 1 and 2, must fall off the list of ten, while
  // the equal sevens both keep a place.
  for (const int score : {5, 12, 1, 9, 7, 7, 2, 11, 3, 4, 8, 6}) {
    game.state().achievements().level_scored(score);
  }

  OverlaySlot overlay;
  const LocalAchievements next_run(device.storage, content().settings, overlay);
  EXPECT_TRUE(next_run.earned("boss_uzi"));
  EXPECT_FALSE(next_run.earned("boss_ak47"));
  EXPECT_THAT(next_run.best_scores(content().settings.leaderboard),
              testing::ElementsAre(12, 11, 9, 8, 7, 7, 6, 5, 4, 3));
}

TEST_F(LocalServicesTest, StaleRanksLeaveNoScoreTwice) {
  const std::string& board = content().settings.leaderboard;
  // Rank 1 is not a number, rank 2 is absent, and 3 and 4 are in the wrong order. After the first
  // post there are three scores, so a rank 4 left over from this text would bring 950 back a
  // second time.
  device.storage.write("achievements.ini", "[" + board + "]\n1=9p009\n3=800\n4=950\n");
  OverlaySlot overlay;
  LocalAchievements record(device.storage, content().settings, overlay);
  EXPECT_THAT(record.best_scores(board), testing::ElementsAre(950, 800)) << "best first";
  for (const int score : {500, 600}) record.post_score(board, score);

  const LocalAchievements next_run(device.storage, content().settings, overlay);
  EXPECT_THAT(next_run.best_scores(board), testing::ElementsAre(950, 800, 600, 500));
}

TEST_F(LocalServicesTest, ADamagedRecordIsSetAsideAndOnlyWhatTheGameReadsOfItIsKept) {
  const std::string& board = content().settings.leaderboard;
  const std::string& uzi = content().settings.achievement_ids.at("boss_uzi");
  // The two bytes in the middle are not valid UTF-8, yet the entries on both sides of them must
  // survive. The post below makes the record be written anew, without the unknown keys and
  // section, while the .bad file keeps the old text byte for byte.
  const std::string damaged = "[Achievements]\n" + uzi + "=1\nnoise=1\n\xFF\xFE\n[" + board +
                              "]\n1=70\n[Junk]\nkey=value\n";
  device.storage.write("achievements.ini", damaged);
  OverlaySlot overlay;
  LocalAchievements record(device.storage, content().settings, overlay);
  record.post_score(board, 50);

  const LocalAchievements next_run(device.storage, content().settings, overlay);
  EXPECT_TRUE(next_run.earned(uzi));
  EXPECT_THAT(next_run.best_scores(board), testing::ElementsAre(70, 50));
  EXPECT_EQ(device.storage.files.at("achievements.ini.bad"), damaged);
  for (const char* noise : {"noise", "Junk", "key"}) {
    EXPECT_THAT(*device.storage.read("achievements.ini"), testing::Not(testing::HasSubstr(noise)));
  }
}

TEST_F(LocalServicesTest, EveryAchievementHasItsOwnIdentifierAndAName) {
  std::set<std::string> ids;
  for (const std::string& key : achievement_keys()) {
    ids.insert(content().settings.achievement_ids.at(key));
    EXPECT_NO_THROW(game.state().text(TextId("achievement_" + key)));
  }
  // The set folds equal identifiers together, so a smaller number can mean that two achievements
  // share one.
  EXPECT_EQ(ids.size(), 56);
}

TEST_F(LocalServicesTest, TheTextDialogErasesWholeLettersAndSaysNothingWhenCancelled) {
  // Both rounds type the same text, but only one notice may come out at the end, which shows that
  // cancelling posts none.
  for (const DialogKey last : {DialogKey::cancel, DialogKey::confirm}) {
    services.text_input.ask({});
    local.overlay()->press(DialogKey::erase);
    local.overlay()->type("Çağ");
    // The last letter takes two bytes in UTF-8, and both must go. The two letters left have room
    // for fourteen more before the limit of sixteen.
    local.overlay()->press(DialogKey::erase);
    local.overlay()->type("şşşşşşşşşşşşşşşşşşşş");
    local.overlay()->press(last);
    EXPECT_EQ(local.overlay(), nullptr);
  }
  const std::vector<Notice> notices = services.collect_notices();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0].as<TextEntered>()->text, "Çaşşşşşşşşşşşşşş");
}

TEST_F(LocalServicesTest, ANicknameIsSixteenCharactersOfPlainText) {
  game.open({"nickname", [](Scene& scene) { scene.spawn<Textbox>(view.centre()); }});
  const auto sixteen = [](std::string_view character) {
    std::string text;
    for (std::size_t count = 0; count < 16; ++count) text += character;
    return text;
  };
  struct Case {
    std::vector<std::string> typed;
    std::string kept;
  };
  // Pieces are typed one by one into the same dialog. Stray continuation bytes, direction marks,
  // control characters and malformed sequences vanish, and a name with nothing left becomes the
  // default. An emoji of four bytes counts as one character, so sixteen fit and the next is
  // dropped.
  const Case cases[] = {
      {.typed = {"a" + std::string(5000, '\x80')}, .kept = "a"},
      {.typed = {"\u202Eevil", "\u2066x\u2069", "\u200F!\u061C"}, .kept = "evilx!"},
      {.typed = {"t\x01\x7F\u0085a\u2028b\t"}, .kept = "tab"},
      // Written too long, a surrogate, past the last plane, cut short.
      {.typed = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"},
       .kept = std::string(default_nickname)},
      {.typed = {sixteen("😀"), "😀"}, .kept = sixteen("😀")},
  };
  for (const auto& [typed, kept] : cases) {
    SCOPED_TRACE(testing::PrintToString(typed));
    press("textbox");
    for (const std::string& piece : typed) local.overlay()->type(piece);
    local.overlay()->press(DialogKey::confirm);
    step(1);
    EXPECT_EQ(game.state().globals.name, kept);
  }

  // Another device's dialog may answer with anything.
  device.notices.post({TextEntered{"\u202E" + sixteen("ab") + "\n"}});
  step(1);
  // This text bypassed the local dialog, so the game has to clean it too: the mark and the line
  // break go, and 32 letters are cut to 16.
  EXPECT_EQ(game.state().globals.name, sixteen("ab").substr(0, 16));
}

}  // namespace
}  // namespace grimbolt
