/*
 * Uses Shop to buy explosives, floor fire and the riot shield, or to lay mines without a purchase,
 * and checks what they do step by step. The levels are tiny layouts, with the hero put down at a
 * chosen spot or held at his starting place by `wait`. Where the hero has to walk, the tests use
 * `step` or `run_until`, which leave him free. Many of the expected numbers are exact step counts,
 * so a change in the length of an animation or in a timer shows up here.
 */
#include <gmock/gmock.h>

#include "items/mayin.h"
#include "items/shop.h"

namespace grimbolt {
namespace {

TEST(Charge, IsThrownAtTheDoorAndBurstsOnTheFloorInside) {
  constexpr std::string_view rooms = R"(room = [
    { zone = 1, door = 800, far = 400 }, { zone = 4, door = 500, far = 900 },
    { zone = 7, door = 800, far = 400 }])";
  for (const auto& [storey, door] :
       {std::pair{Storey::bottom, 800}, {Storey::middle, 500}, {Storey::top, 800}}) {
    // The sign of his walking direction makes one formula fit each floor. On the bottom it is -1:
    // he starts at 1000, before the door at 800, and the charge bursts near 700. In the middle he
    // starts at 300 and it bursts near 600.
    const double way = forward(way_along(storey));
    Shop shop({Item::grenade}, rooms);
    shop.buy(Item::grenade);
    shop.put_hero(storey, door - 200 * way);
    // No tap is made after the purchase: the throw comes from walking up to the door.
    ASSERT_TRUE(shop.run_until([&] { return shop.scene().exists(kinds::grenade); }, 200));

    shop.step(54);
    // It still lies there after 54 steps and has become the blast one step later.
    EXPECT_TRUE(shop.the(kinds::grenade).motion.at_rest());
    shop.step();
    const Vec2 at = shop.the(kinds::patlama).position;
    EXPECT_NEAR((at.x - door) * way, 100, 15);
    EXPECT_NEAR(at.y, walking_y[storey] + 33, 6);
    shop.step(30);
    EXPECT_EQ(shop.degisken().player_life, full_life);
  }
}

TEST(Mine, WarnsThenHurtsTheHeroOnceAndSoDoesTheNext) {
  Shop shop({}, "bottom.mayin = [1150, 1050]");
  shop.put_hero(Storey::bottom, Shop::start_x);
  // Each mine costs 20, and the one at 1150 comes first, as he walks down from 1240.
  for (const int life_left : {80, 60}) {
    ASSERT_TRUE(shop.run_until([&] { return shop.scene().exists(kinds::mayin_patlama); }));
    const Vec2 at = shop.the(kinds::mayin_patlama).position;
    // Cleared for each mine, so that the single bang below is its own.
    shop.audio.played.clear();
    shop.step(12);
    EXPECT_GE(shop.audio.count("snd_mine_bip"_sound), 4);
    EXPECT_EQ(shop.audio.count("snd_mine_explode"_sound), 0);
    ASSERT_TRUE(shop.run_until([&] { return !shop.scene().exists(kinds::mayin_patlama); }));
    EXPECT_EQ(shop.audio.count("snd_mine_explode"_sound), 1);
    EXPECT_EQ(shop.degisken().player_life, life_left) << "the mine at " << at.x;
  }
}

TEST(Mine, TheOldestBlastTimesTheHerosHurtToo) {
  Shop shop({});
  shop.put_hero(Storey::bottom, Shop::start_x);
  // The far blast is six steps older. He is hurt when that one shows frame 10, though the blast at
  // his feet is younger, and he loses 20 once and not twice.
  const Ref<> far_off = shop.scene().spawn<MayinPatlama>({300, 644});
  shop.wait(6);
  shop.scene().spawn<MayinPatlama>({Shop::start_x, 644});
  ASSERT_TRUE(shop.run_until([&] { return shop.degisken().player_life < full_life; }));
  EXPECT_EQ(far_off->animation.shown(), 10);
  EXPECT_EQ(shop.degisken().player_life, 80);
}

TEST(Mine, BeepsOnlyNearTheHeroAndFasterOnceArmed) {
  const auto beeps = [](std::string_view layout, bool armed) {
    Shop shop({Item::mayin_aktif}, layout);
    shop.buy(Item::mayin_aktif);
    if (armed) shop.tap(shop.the(kinds::mayin));
    shop.audio.played.clear();
    // The hero is held at 1240, so a mine at 950 is 290 away and silent, while one at 1050 is 190
    // away and heard. In 240 steps, 4 beeps are one in 60 steps and 12 are one in 20.
    shop.wait(240);
    return shop.audio.count("snd_mine_bip"_sound);
  };
  EXPECT_EQ(beeps("bottom.mayin = [950]", true), 0);
  EXPECT_EQ(beeps("bottom.mayin = [1050]", false), 4);
  EXPECT_EQ(beeps("bottom.mayin = [1050]", true), 12);
}

TEST(Mine, OnePurchaseArmsOneAndACrowdSetsItOffOnce) {
  Shop shop({Item::mayin_aktif}, "bottom.mayin = [800, 810]");
  shop.buy(Item::mayin_aktif);
  // The press falls between the two mines, yet it may arm just one.
  shop.game.step({.right_presses = {{805, 630}}});
  shop.add_enemy(kinds::enemy_zombi, 805);
  shop.add_enemy(kinds::enemy_golem, 805);
  shop.wait(1);
  EXPECT_EQ(shop.count(kinds::mayin_patlama), 1);
  shop.wait(40);
  // The one that is left was not armed by the press, nor by the blast beside it.
  EXPECT_FALSE(shop.the<Mayin>(kinds::mayin).armed());
}

TEST(FloorFire, BurnsTheFloorThatTheHeroIsOnOrUnder) {
  // The floor changes between 490 and 500 and again between 290 and 300. A hero at 500, above the
  // bottom walking height, still sets the bottom floor alight.
  for (const auto& [hero_y, flame_y] :
       {std::pair{608, 625}, {500, 625}, {490, 425}, {300, 425}, {290, 221}}) {
    Shop shop({Item::kat_yangin});
    shop.save_up_for(Item::kat_yangin);
    shop.degisken().playery = hero_y;
    shop.tap(shop.button(Item::kat_yangin));
    EXPECT_EQ(shop.count(kinds::alev), 7);
    EXPECT_EQ(shop.the(kinds::alev).position.y, flame_y) << "the hero at " << hero_y;
  }
}

TEST(RiotShield, StopsAllThatIsThrownFromTheFrontAndGoesWithTheHero) {
  for (const Kind thrower : {kinds::enemy_guard, kinds::enemy_golem}) {
    Shop shop({Item::swat_kalkan}, "room = [{ zone = 1, door = 1050, far = 500 }]");
    shop.buy(Item::swat_kalkan);
    shop.put_hero(Storey::bottom, 1055);
    const Ref<Enemy> enemy = shop.add_enemy(thrower, 850);
    // Plain steps and not `wait`, so the hero stays in the fight.
    for (int step = 0; step < 150; ++step) {
      enemy->position.x = 850;
      shop.step();
    }
    // The two throwers may make different sounds, so either counts. More than one impact proves
    // that the shield was really struck before his life is compared.
    EXPECT_GT(
        shop.audio.count("snd_shield_impact"_sound) + shop.audio.count("snd_rock_shatter"_sound),
        1);
    EXPECT_EQ(shop.degisken().player_life, full_life) << thrower.text();

    shop.degisken().player_life = 0;
    // Both pictures of the shield have to go, the one in front and its second part.
    shop.step(2);
    EXPECT_EQ(shop.count(kinds::item_player_swat_1) + shop.count(Kind("item_player_swat_2")), 0);
  }
}

}  // namespace
}  // namespace grimbolt
