#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/core.h>

#include "hud/puan.h"
#include "hud/skor.h"
#include "players/careful/rules/shopper.h"
#include "players/careful/tactics.h"
#include "players/player.h"
#include "players/trials.h"
#include "support/test_game.h"
#include "world/building/oda_kor.h"

// The careful player stands for a person, so he must be no quicker and no surer than one.

namespace grimbolt {
namespace {

constexpr int fewest_steps_between_taps = 12;  // two and a half a second
/// A tap this near a pick-up that lands outside its tap area was meant for it.
constexpr double meant_within = 60;

/// What he sees of himself in the rules' tests: whole, under a helmet, far from the boss.
Sight hale_with(int purse) {
  return Sight{.life = full_life, .helmet = true, .purse = purse, .way_to_boss = 5000};
}

/// Whether his next tap buys the item, with the room ahead that he sees and its one button ready.
bool buys(Sight sight, Item item) {
  constexpr Vec2 button_at{300, 40};
  sight.buttons.push_back({.item = item,
                           .price = item_info(item).price,
                           .state = ItemButton::State::ready,
                           .at = button_at});
  const std::optional<Target> tap = next_tap(sight, 0);
  return tap.has_value() && tap->at == button_at;
}

TEST(CarefulPlayer, TapsNoFasterThanAPersonAndSometimesMissesAMovingPickUp) {
  TestGame run(3);
  const std::unique_ptr<Player> player = make_player(Temper::careful, 3);
  run.open("Level_3_1");
  int last_tap = -fewest_steps_between_taps;
  int hits = 0;
  int misses = 0;
  for (int step = 0; step < 4000 && run.degisken().bittikare == Outcome::none; ++step) {
    const Input input = player->act(run.scene());
    for (const Vec2 tap : input.taps) {
      EXPECT_GE(step - last_tap, fewest_steps_between_taps) << "step " << step;
      last_tap = step;
      const auto pick_ups = run.scene().all<Puan>(Puan::own_kind);
      const bool hit = std::ranges::any_of(
          pick_ups, [&](const Puan& pick_up) { return distance(pick_up.tap_area(), tap) == 0; });
      const bool near = std::ranges::any_of(pick_ups, [&](const Puan& pick_up) {
        return distance(pick_up.tap_area(), tap) < meant_within;
      });
      hits += hit ? 1 : 0;
      misses += !hit && near ? 1 : 0;
    }
    run.game.step(input);
  }
  EXPECT_GT(misses, 0);
  EXPECT_GT(hits, 4 * misses);
}

TEST(CarefulPlayer, BuysEveryItemSomewhereAndMostPurchasesDoTheirWork) {
  ItemUses uses;
  for (const Tally& tally : play(content(), {.temper = Temper::careful})) uses.add(tally.items);
  for (const ItemInfo& info : item_catalogue()) {
    const ItemUses::Count& count = uses.of(info.item);
    EXPECT_GT(count.bought, 0) << info.button;
    EXPECT_GE(count.used, 0.8 * count.bought) << info.button;
  }
}

// Walk-and-fire is cheap: under a lamp, where a row of marksmen aims true, it is worth his last
// points; elsewhere he keeps a health pack's price back first.
TEST(CarefulPlayer, SpendsHisLastPointsOnWalkAndFireOnlyUnderALamp) {
  struct Case {
    bool lit;
    int purse;
    bool buys;
  };
  for (const Case& c :
       {Case{.lit = true, .purse = 3, .buys = true}, Case{.lit = false, .purse = 3, .buys = false},
        Case{.lit = false, .purse = 16, .buys = true}}) {
    Sight sight = hale_with(c.purse);
    sight.room =
        Sight::Room{.distance = 0, .length = 400, .strength = 400, .enemies = 4, .shooters = 4};
    if (c.lit) sight.room->lamp = Vec2{200, 560};
    EXPECT_EQ(buys(sight, Item::yurume_ates), c.buys) << "lit " << c.lit << ", purse " << c.purse;
  }
}

// Fast fire and the second gun outlast a fight, so he has them running before he reaches a hard
// room's door, and keeps them for hard rooms.
TEST(CarefulPlayer, StartsFastFireAndASecondGunBeforeAHardRoomsDoor) {
  constexpr double short_of_the_door = (arm_within + dress_within) / 2;
  struct Case {
    Item item;
    double strength;
    bool buys;
  };
  for (const Case& c : {Case{.item = Item::hizli_ates, .strength = hard_room, .buys = true},
                        Case{.item = Item::dual_silah, .strength = hard_room, .buys = true},
                        Case{.item = Item::hizli_ates, .strength = busy_room, .buys = false}}) {
    Sight sight = hale_with(30);
    sight.room = Sight::Room{
        .distance = short_of_the_door, .length = 400, .strength = c.strength, .enemies = 4};
    EXPECT_EQ(buys(sight, c.item), c.buys)
        << item_info(c.item).button << ", strength " << c.strength;
  }
}

// At the door of a lit hall so long that its marksmen stand where stray shots miss, a steady aim
// is worth his last points; in a dark hall, or a short one, he keeps a health pack's price back.
TEST(CarefulPlayer, SpendsHisLastPointsOnSharpAimOnlyAtALitShootingRange) {
  struct Case {
    bool lit;
    double length;
    bool buys;
  };
  for (const Case& c : {Case{.lit = true, .length = 800, .buys = true},
                        Case{.lit = false, .length = 800, .buys = false},
                        Case{.lit = true, .length = 400, .buys = false}}) {
    Sight sight = hale_with(item_info(Item::keskin_nisan).price);
    sight.room = Sight::Room{
        .distance = 0, .length = c.length, .strength = 500, .enemies = 5, .shooters = 5};
    if (c.lit) sight.room->lamp = Vec2{600, 560};
    EXPECT_EQ(buys(sight, Item::keskin_nisan), c.buys)
        << "lit " << c.lit << ", length " << c.length;
  }
}

// A narrow hall whose men, or whose dead, stand on a trap: he switches it on as he walks up to its
// door, though its price is all that he has, and the men die on it before the fight. A trap that
// lies past them is not worth his last points.
TEST(CarefulPlayer, SwitchesOnTheTrapUnderAHallsCrowdBeforeHeReachesItsDoor) {
  constexpr double door = 800;
  struct Case {
    std::string_view crowd;
    double trap;
    double far;
    bool switches_on;
  };
  constexpr std::string_view men = "enemy_body_1 = [690, 710, 730]";
  constexpr std::string_view dead = "enemy_zombi_1 = [700, 740]";
  for (const Case& c : {Case{.crowd = men, .trap = 700, .far = 640, .switches_on = true},
                        Case{.crowd = dead, .trap = 700, .far = 640, .switches_on = true},
                        Case{.crowd = men, .trap = 300, .far = 200, .switches_on = false}}) {
    TestGame run(5);
    run.open_level(fmt::format(R"(
      buttons = ["item_elec"]
      bottom.oda_kor = [{}]
      room = [{{ zone = 1, door = {}, far = {}, {} }}, {{ zone = 10, door = 420, boss = [80] }}]
    )",
                               c.trap, door, c.far, c.crowd),
                   LevelId::numbered(97));
    Skor& purse = Skor::of(run.scene());
    purse.spend(purse.point());
    // The hero waits at the start while the button cools down.
    const auto& button = *run.scene().first<ItemButton>(ItemButton::own_kind);
    while (button.state() == ItemButton::State::cooling) {
      run.put_hero(Storey::bottom, 1240);
      run.step();
    }
    purse.earn(item_info(Item::elec).price);

    const std::unique_ptr<Player> player = make_player(Temper::careful, 5);
    bool sparked_before_the_door = false;
    while (run.hero().position.x > door + 20) {
      sparked_before_the_door |= run.the<OdaKor>(kinds::oda_kor).elek;
      run.game.step(player->act(run.scene()));
    }
    EXPECT_EQ(sparked_before_the_door, c.switches_on) << c.crowd << ", trap at " << c.trap;
    if (c.crowd.starts_with("enemy_body")) {
      EXPECT_EQ(run.count(kinds::enemy_body) == 0, c.switches_on) << "trap at " << c.trap;
    }
  }
}

// Two of the dead wait just inside the last door before the boss. He hangs the clock bombs on them
// as he walks up, so that the blasts meet them as they reach him, and he does not keep the bomb
// back for the boss, whom a blast hardly hurts.
TEST(CarefulPlayer, HangsClockBombsOnTheDeadAtTheDoorAsHeWalksUp) {
  constexpr int zone = 9;
  TestGame run(5);
  run.open_level(R"(
buttons = ['item_bomba']

[[room]]
zone = 9
door = 800
far = 470
enemy_zombi_9 = [715, 740]

[[room]]
zone = 10
door = 420
boss = [80]
)",
                 {22, 1});
  // The button cools down from the level's start.
  const ItemButton& bomb = *run.scene().first<ItemButton>(ItemButton::own_kind);
  Skor::of(run.scene()).earn(60);
  while (bomb.state() != ItemButton::State::ready) {
    run.put_hero(Storey::top, 1100);
    run.step();
  }
  const std::unique_ptr<Player> player = make_player(Temper::careful, 5);
  for (int step = 0; step < 1000 && !run.degisken().savas(zone); ++step)
    run.game.step(player->act(run.scene()));
  ASSERT_TRUE(run.degisken().savas(zone));
  EXPECT_EQ(run.count(kinds::geri_sayim), 2) << "both of the dead carry a countdown";
}

}  // namespace
}  // namespace grimbolt
