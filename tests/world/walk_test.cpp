/*
 * Plays levels step by step and checks the hero's way through the building: countdown, doors,
 * fights, tunnels, lifts and the end panel. A test opens a layout, may move the hero or set flags
 * in the `Degisken`, and then steps a fixed number of times or runs until a condition holds. Many
 * expected values are exact positions or counts after a given number of steps, so a change of
 * speed or timing shows up here. He walks left on the bottom and top floors and right on the
 * middle one, so `door` is larger than `far` on the former and smaller on the latter.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"
#include "world/building/kapi.h"

namespace grimbolt {
namespace {

using State = PlayerBody::State;

// Has no enemies, so nothing holds him up. The tunnels span whole zones: 250 to 900 goes under
// zone 4 (400 to 800), and 1100 to 560 under zone 7 (950 to 650).
constexpr std::string_view empty_rooms = R"(
  room = [
    { zone = 1, door = 1000, far = 600, lamp = 800 },
    { zone = 2, door = 600, far = 200, lamp = 400 },
    { zone = 4, door = 400, far = 800, lamp = 600 },
    { zone = 7, door = 950, far = 650, lamp = 800 },
  ]
  bottom.oda_kor = [1120]
  middle.tunnel = { entry = 250, exit = 900 }
  top.tunnel = { entry = 1100, exit = 560 }
)";

TEST(Walk, TheHeroWaitsOutTheCountdown) {
  TestGame run;
  run.open_level("");
  // The 90th step is the first that moves him, by one to the left. Checking both sides of it pins
  // the length of the countdown.
  run.step(89);
  EXPECT_EQ(run.hero().position, (Vec2{1254, 608}));
  run.step();
  EXPECT_EQ(run.hero().position, (Vec2{1253, 608}));
  EXPECT_EQ(run.audio.played, (std::vector{"snd_giris_1"_sound, "snd_giris_2"_sound,
                                           "snd_giris_3"_sound, "snd_giris_4"_sound}));
}

// The parameters are walk-and-fire, the middle tunnel and the top tunnel, which makes eight runs.
class WholeBuilding : public testing::TestWithParam<std::tuple<bool, bool, bool>> {};

TEST_P(WholeBuilding, IsWalkedFromTheCountdownToThePanel) {
  const auto [hurried, middle_tunnel, top_tunnel] = GetParam();
  TestGame run;
  run.open_level(empty_rooms);
  Degisken& level = run.degisken();
  level.yurume_ates = hurried;

  for (const auto& [floor, crawls, tunnel_y] :
       {std::tuple{walking_y.middle, middle_tunnel, middle_tunnel_y},
        std::tuple{walking_y.top, top_tunnel, top_tunnel_y}}) {
    // The crawl is asked for once he has reached the floor's walking height, as he comes out of
    // the lift, well before the tunnel's entry.
    ASSERT_TRUE(run.run_until([&, y = floor] { return level.playery == y; }));
    level.surunme = crawls;
    if (!crawls) continue;
    ASSERT_TRUE(run.run_until([&, y = tunnel_y] { return level.playery == y; }));
    // Reaching the tunnel's height comes first; without that wait, the state could still be the
    // walking from before the entry, and this would pass at once.
    ASSERT_TRUE(run.run_until([&] { return run.hero().state == State::walking; }));
    EXPECT_EQ(level.playery, floor);
    // The game takes the request back after a tunnel, so each tunnel has to be asked for anew.
    EXPECT_FALSE(level.surunme);
  }
  ASSERT_TRUE(run.run_until([&] { return run.scene().exists(kinds::devam); }));
  // Gives a second panel the time to appear, which the count of one below would catch.
  run.step(20);

  EXPECT_EQ(level.bittikare, Outcome::complete);
  EXPECT_NEAR(run.hero().position.x, 170, 8);
  EXPECT_EQ(run.hero().opacity, 1);
  EXPECT_EQ(run.count(kinds::devam), 1);
  // A crawled tunnel loses both of its covers, and the door of the zone above it stays unheard.
  // With one tunnel crawled that leaves 1 cover of each kind and 3 door sounds; with none, 2 and
  // 4.
  EXPECT_EQ(run.count(Kind("tunel_kapak")), 2 - middle_tunnel - top_tunnel);
  EXPECT_EQ(run.count(Kind("tunel_kapak_cikis")), 2 - middle_tunnel - top_tunnel);
  EXPECT_EQ(run.audio.count("snd_door"_sound), 4 - middle_tunnel - top_tunnel);
  EXPECT_EQ(run.audio.count("snd_asansor_2"_sound), 2);
  // The lifts have put out the lamps and removed the trap of the floors below.
  EXPECT_EQ(run.count(kinds::lamba), 1);
  EXPECT_FALSE(run.scene().exists(kinds::oda_kor));
}

INSTANTIATE_TEST_SUITE_P(Walk, WholeBuilding,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Bool()));

TEST(Walk, NeitherAStabNorAZoneKeepsHimUnderTheFloor) {
  TestGame run;
  run.open_level(R"(
    room = [{ zone = 4, door = 400, far = 800, enemy_mummy_4 = [600] }]
    middle.tunnel = { entry = 250, exit = 900 }
  )");
  // No layout may do this, but a fight can: the zone and a mummy are at the very cover.
  run.the(kinds::savas).position.x = 300;
  // The mummy and the zone are moved by hand because a layout like this would be rejected on
  // opening.
  run.the(kinds::enemy_mummy).position.x = 300;
  run.put_hero(Storey::middle, 250);
  run.degisken().surunme = true;

  run.step();
  EXPECT_EQ(run.degisken().playeralpha, 0);  // Nothing shows over him as he drops.
  run.step();
  EXPECT_EQ(run.hero().state, State::crawling);
  // The entry is at 250 and he lies at 302, so the drop also carries him past the zone and the
  // mummy at 300.
  EXPECT_EQ(run.hero().position, (Vec2{302, middle_tunnel_y}));
  EXPECT_EQ(run.hero().opacity, 1);
}

// Watches the drawn place, not `position`, which may leap when he enters a lift or a tunnel.
TEST(Walk, HisPictureNeverJumpsIntoALiftOrATunnel) {
  TestGame run;
  run.open_level(empty_rooms);
  Vec2 last_seen = run.hero().position;
  double longest_move = 0;
  ASSERT_TRUE(run.run_until([&] {
    // Set anew on every step, for the game clears it after the first tunnel and the second is to
    // be crawled as well.
    run.degisken().surunme = true;
    const Vec2 seen = run.hero().seen().at;
    // `exchange` hands back the place of the step before while storing the new one, so each step
    // is measured against its predecessor.
    longest_move = std::max(longest_move, length(seen - std::exchange(last_seen, seen)));
    return run.scene().exists(kinds::devam);
  }));
  EXPECT_LT(longest_move, 25);
  EXPECT_EQ(last_seen, run.hero().position);
}

TEST(Walk, InEachLiftHeRemarksOnceOnHisLife) {
  struct Listener : Talker {
    void say(Topic topic) override { heard.push_back(topic); }
    std::vector<Topic> heard;
  };
  // The lives stand on both sides of the two limits: 19 is dying, 20 to 39 is hurt, and 40 is
  // well. Comparing whole lists also catches a remark that is repeated or out of order.
  const std::pair<int, std::vector<Topic>> cases[] = {
      {19, {Topic::first_lift_dying, Topic::second_lift_dying}},
      {20, {Topic::first_lift_hurt, Topic::second_lift_hurt}},
      {39, {Topic::first_lift_hurt, Topic::second_lift_hurt}},
      {40, {Topic::first_lift_well, Topic::second_lift_well}},
  };
  for (const auto& [life, topics] : cases) {
    // Declared before the game, and so destroyed after it, because the game keeps a pointer to it.
    Listener listener;
    TestGame run;
    run.open_level("");
    run.degisken().talker = &listener;
    run.degisken().player_life = life;
    ASSERT_TRUE(run.run_until([&] { return run.degisken().playery == walking_y.top; }));
    EXPECT_EQ(listener.heard, topics) << life;
  }
}

TEST(Walk, ADoorThatOnlyASkeletonPassesFallsShutAgain) {
  TestGame run;
  run.open_level(
      "room = [{ zone = 1, door = 1100, far = 900 }, { zone = 2, door = 500, far = 300 }]",
      {.chapter = 26, .stage = 2});
  run.put_hero(Storey::bottom, 1111);
  const Kapi* far_door = nullptr;
  // Keeps the last door that the scene yields.
  for (const Kapi& door : run.scene().all<Kapi>(kinds::kapi)) far_door = &door;
  // The door must first be seen at picture 6, or the wait for picture 0 would be met by a door
  // that had not moved yet.
  ASSERT_TRUE(run.run_until([&] { return far_door->animation.shown() == 6; }, 600));
  ASSERT_TRUE(run.run_until([&] { return far_door->animation.shown() == 0; }, 60));
  EXPECT_FALSE(far_door->acik);
}

TEST(Walk, HeStopsInTheDoorwayOnlyWhileTheZoneHasEnemies) {
  // With walk-and-fire he does not stop at all, not even for the step in which he comes in.
  struct Case {
    bool hurried;
    double comes_in_at;
    double walked_in_the_fight;
  };
  // Without walk-and-fire he stands still at 811. With it he is already at 806 and covers 40 in
  // the next ten steps, which is 4 a step.
  for (const auto& [hurried, comes_in_at, walked_in_the_fight] :
       {Case{false, 811, 0}, Case{true, 806, 40}}) {
    SCOPED_TRACE(hurried);
    TestGame run;
    run.open_level(R"(room = [
      { zone = 1, door = 1100, far = 800 },
      { zone = 2, door = 800, far = 300, enemy_mummy_2 = [400, 500] },
    ])");
    run.degisken().yurume_ates = hurried;
    ASSERT_TRUE(run.run_until([&] { return run.hero().state == State::fighting; }));
    const double doorway = run.hero().position.x;
    EXPECT_EQ(doorway, comes_in_at);
    // Zone 1 has no enemies, so its fight must not be on when that of zone 2 begins.
    EXPECT_FALSE(run.degisken().savas(1));
    EXPECT_TRUE(run.degisken().savas(2));
    // Both mummies can be seen, but just one of them is active at first.
    EXPECT_EQ(run.count(kinds::mummy_aktif), 1);
    for (const Entity& mummy : run.scene().all(kinds::enemy_mummy)) EXPECT_TRUE(mummy.visible);
    for (const Kapi& door : run.scene().all<Kapi>(kinds::kapi)) EXPECT_TRUE(door.acik);

    run.step(10);
    EXPECT_EQ(doorway - run.hero().position.x, walked_in_the_fight);
    EXPECT_TRUE(run.degisken().yurume_ates == hurried);
  }
}

TEST(Walk, ReadiedChargesAreThrownBeforeTheDoor) {
  TestGame run;
  run.open_level("room = [{ zone = 4, door = 500, far = 900 }]");
  run.put_hero(Storey::middle, 200);
  run.degisken().grenade_durumu = run.degisken().dinamit_durumu = true;
  ASSERT_TRUE(run.run_until([&] { return run.scene().exists(kinds::grenade); }));
  // He walks right on this floor, so before the door means a smaller x: 390.
  EXPECT_NEAR(run.hero().position.x, 500 - 110, 2);
  // Leaves time for the dynamite to follow, and for a second grenade to show if the flag were not
  // used up.
  run.step(30);
  EXPECT_EQ(run.count(kinds::grenade), 1);
  EXPECT_EQ(run.count(kinds::dynamite), 1);
}

TEST(Walk, AnAmbushSpringsOnceAtTheFarEnd) {
  TestGame run;
  run.open_level("room = [{ zone = 4, door = 300, far = 700 }]", {.chapter = 20, .stage = 2});
  run.put_hero(Storey::middle, 280);
  run.step(12);
  // The layout lists no enemies; all fifteen come from the ambush of this level.
  EXPECT_EQ(run.count(kinds::skeleton_aktif), 15);
  for (const Entity& rising : run.scene().all(kinds::skeleton_aktif)) {
    EXPECT_TRUE((Box{1190, 395, 1261, 412}.contains(rising.position)));
  }
  // He walks on meanwhile, and a second ambush would sound again.
  run.step(50);
  EXPECT_EQ(run.audio.count("snd_iskelet_3"_sound), 1);
}

TEST(Walk, TheBannerComesInTheFirstLiftAndGoesWithTheEndPanel) {
  TestGame run;
  run.open_level("");
  ASSERT_TRUE(run.run_until([&] { return run.device.adverts.banner.has_value(); }));
  // A height between the bottom floor's 608 and the middle floor's, so he is still riding.
  EXPECT_NEAR(run.degisken().playery, 499, 1);
  run.degisken().player_life = 0;
  run.step(3);
  EXPECT_EQ(run.degisken().bittikare, Outcome::failed);
  EXPECT_EQ(run.the(kinds::bitti).position, (Vec2{350, 450}));
  EXPECT_FALSE(run.device.adverts.banner);
  EXPECT_FALSE(run.scene().exists(Kind("player_bacak")));
}

}  // namespace
}  // namespace grimbolt
