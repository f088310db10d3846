/*
 * Drives the item buttons through cooling, locked, ready and in use, and checks what purse, hero
 * and screen show at each point. Shop supplies the level, the empty purse and the waiting; a tap
 * goes through the game's own input. Many tests depend on the order of waiting and earning, since
 * a button becomes ready only when its cool-down is over and the purse holds the price. The later
 * tests cover the boss fight, the slots and the popup over the hero.
 */
#include <gmock/gmock.h>

#include "items/item_efekt.h"
#include "items/shop.h"
#include "support/screen.h"

namespace grimbolt {
namespace {

using State = Shop::State;
using testing::ElementsAre;
using testing::Pair;

/// Whether the one button of the shop shows its padlock and a dull price.
bool looks_locked(const Shop& shop, Item item) {
  const Screen screen(shop);
  constexpr int locked_frame = 15;
  // Both signs are asked for: the padlock's frame and a price that is not white. When the sprite
  // is not drawn at all, there is no frame and the answer is false.
  return screen.frame_of("spr_item_general"_sprite) == locked_frame &&
         screen.colour_of(std::to_string(item_info(item).price)) != colours::white;
}

TEST(ItemButton, CoolsDownFollowsThePurseAndRunsOut) {
  Shop shop({Item::deagle});
  const ItemButton& button = shop.button(Item::deagle);
  // The price is 7, so 6 leaves the button locked after its cool-down and one more point makes it
  // ready.
  shop.purse().earn(6);
  EXPECT_EQ(shop.wait_for(Item::deagle, State::locked), 195);
  shop.purse().earn(1);
  EXPECT_EQ(shop.wait_for(Item::deagle, State::ready), 1);
  // A ready button locks again as soon as the purse falls below the price.
  shop.purse().spend(1);
  EXPECT_EQ(shop.wait_for(Item::deagle, State::locked), 1);

  shop.purse().earn(1);
  shop.wait(1);
  shop.tap(button);
  EXPECT_EQ(button.state(), State::in_use);
  // 330 steps in use, then the same 195 of cooling as at the start of the level. The purse is
  // empty by then, hence locked and not ready.
  EXPECT_EQ(shop.wait_for(Item::deagle, State::cooling), 330);
  EXPECT_EQ(shop.wait_for(Item::deagle, State::locked), 195);
}

TEST(ItemButton, SellsOnlyWhenReadyAndToALivingHero) {
  Shop shop({Item::kask});
  const auto sells = [&] {
    const int before = shop.purse().point();
    shop.tap(shop.button(Item::kask));
    return shop.purse().point() < before;
  };
  // Far more than the helmet costs, so each refusal below has another reason than the purse.
  shop.purse().earn(50);
  EXPECT_FALSE(sells()) << "cooling down";
  shop.wait_for(Item::kask, State::ready);
  EXPECT_TRUE(sells());
  EXPECT_FALSE(sells()) << "in use";
  shop.wait_for(Item::kask, State::ready);
  EXPECT_FALSE(looks_locked(shop, Item::kask));
  shop.degisken().player_life = 0;
  EXPECT_FALSE(sells()) << "dead";
  // One sound for the one sale; the refused taps made none.
  EXPECT_EQ(shop.audio.count("snd_item_kask"_sound), 1);
  shop.step();
  EXPECT_TRUE(looks_locked(shop, Item::kask)) << "dead";
}

TEST(ItemButton, ShowsItsPadlockOnceTheHeroIsDeadWhateverItWasDoing) {
  for (const State doing : {State::cooling, State::in_use}) {
    Shop shop({Item::deagle});
    if (doing == State::in_use) shop.buy(Item::deagle);
    ASSERT_EQ(shop.button(Item::deagle).state(), doing);
    shop.degisken().player_life = 0;
    // One step is enough, whatever was left of the use or the cool-down.
    shop.step();
    EXPECT_TRUE(looks_locked(shop, Item::deagle)) << static_cast<int>(doing);
  }
}

TEST(ItemButton, TwoFingersCannotOverdrawThePurse) {
  Shop shop({Item::kask, Item::deagle});
  // The helmet costs 4 and the gun 7, so 8 pays for either but not for both.
  shop.purse().earn(8);
  shop.wait_for(Item::deagle, State::ready);
  ASSERT_EQ(shop.button(Item::kask).state(), State::ready);

  // Both taps arrive in the same step while both buttons are ready. The first sale leaves 4, and
  // the second has to look at the purse again.
  shop.game.step({.taps = {item_slots[0], item_slots[1]}});
  EXPECT_EQ(shop.purse().point(), 4);
  EXPECT_TRUE(shop.degisken().kask);
  EXPECT_EQ(shop.button(Item::deagle).state(), State::locked);
  EXPECT_EQ(shop.degisken().silah, Weapon::pistol);
}

TEST(ItemButton, TheLastWeaponBoughtIsHeldUntilItsOwnUseEnds) {
  Shop shop({Item::deagle, Item::uzi});
  // Lets the uzi cool down first. Otherwise the wait for it could outlast the use of the deagle,
  // and the two would not overlap.
  shop.wait_for(Item::uzi, State::locked);
  shop.buy(Item::deagle);
  shop.buy(Item::uzi);
  shop.wait_for(Item::deagle, State::cooling);
  shop.wait(1);
  // The end of the deagle's use must not put the pistol back while the uzi is in use.
  EXPECT_EQ(shop.degisken().silah, Weapon::uzi);
  shop.wait_for(Item::uzi, State::cooling);
  shop.wait(1);
  EXPECT_EQ(shop.degisken().silah, Weapon::pistol);
}

TEST(ItemButton, LifeAndArmourAddToWhatIsLeftUpToTheirLimits) {
  struct Case {
    Item item;
    // A pointer to the member, so that one table can cover life, vest and helmet.
    int Degisken::*bar;
    int before;  ///< Below 0 in the step after a hit that was more than the armour could take.
    int after;
  };
  // Armour left below 0 is made up from the purchase: -7 and 100 give 93. The single vest fills up
  // to 100, but does not take away from a bar that already stands at 150; the double one fills up
  // to 200.
  for (const auto& [item, bar, before, after] : {
           Case{Item::can25, &Degisken::player_life, 90, 100},
           {Item::celikyelek, &Degisken::shieldbar, 40, 100},
           {Item::celikyelek, &Degisken::shieldbar, 150, 150},
           {Item::celikyelek, &Degisken::shieldbar, -7, 93},
           {Item::double_celik, &Degisken::shieldbar, 150, 200},
           {Item::double_celik, &Degisken::shieldbar, -7, 193},
           {Item::kask, &Degisken::kaskbar, 60, 100},
           {Item::kask, &Degisken::kaskbar, -7, 93},
       }) {
    Shop shop({item});
    shop.save_up_for(item);
    // Set after the waiting and right before the tap, so nothing else can change the bar in
    // between.
    shop.degisken().*bar = before;
    shop.tap(shop.button(item));
    EXPECT_EQ(shop.degisken().*bar, after) << item_info(item).button << " at " << before;
    EXPECT_EQ(shop.purse().point(), 0);
  }
}

TEST(ItemButton, OwnsTheTapsThatLandOnIt) {
  // The lamp of the boss's room hangs right under the health pack's tag.
  Shop shop({Item::lambasondurme, Item::can50},
            "room = [{ zone = 10, door = 420, lamp = 130, boss = [80] }]");
  const auto lamps = [&] { return shop.count(kinds::lamba); };
  // From here on a tap that reaches the lamp would put it out.
  shop.buy(Item::lambasondurme);
  shop.save_up_for(Item::can50);
  ASSERT_EQ(lamps(), 1);

  // The tap pays for the health pack and stops there. The one slightly lower misses the button and
  // reaches the lamp.
  shop.tap({130, 104});
  EXPECT_EQ(shop.purse().point(), 0);
  EXPECT_EQ(lamps(), 1);
  shop.tap({130, 140});
  EXPECT_EQ(lamps(), 0);
}

constexpr std::string_view boss_room = "room = [{ zone = 10, door = 420, boss = [80] }]";

TEST(WalkAndFire, EndsWhenTheBossFightBegins) {
  Shop shop({Item::yurume_ates}, boss_room);
  shop.buy(Item::yurume_ates);
  EXPECT_EQ(shop.degisken().itemyuru(), 3);
  // Just outside the boss's door at 420, so that he is in the room within the three steps.
  shop.put_hero(Storey::top, 425);
  shop.step(3);
  EXPECT_FALSE(shop.degisken().yurume_ates);
  EXPECT_EQ(shop.degisken().itemyuru(), 1);
}

TEST(WalkAndFire, IsNotSoldDuringTheBossFight) {
  Shop shop({Item::yurume_ates}, boss_room);
  shop.save_up_for(Item::yurume_ates);
  shop.put_hero(Storey::top, 425);
  shop.step(3);
  shop.tap(shop.button(Item::yurume_ates));
  // The price was 3 and is still there, so the button is locked for the fight and not for want of
  // points.
  EXPECT_EQ(shop.purse().point(), 3);
  EXPECT_TRUE(looks_locked(shop, Item::yurume_ates));

  shop.the(kinds::boss).remove();
  shop.step(3);
  EXPECT_EQ(shop.button(Item::yurume_ates).state(), State::ready);
}

TEST(ChosenItems, KeepTheirSlotsUnlessTheChapterLacksThem) {
  const auto buttons_in = [](LevelId level) {
    TestGame game;
    // Has to be set before the level is opened, which makes the buttons from it.
    game.globals().items = {Item::kask, Item::none, Item::yurume_ates, Item::puan_artir};
    game.open_level("", level);
    std::vector<std::pair<std::string, double>> buttons;
    for (const Entity& button : game.scene().all(ItemButton::own_kind)) {
      buttons.emplace_back(button.type_name(), button.position.x);
    }
    return buttons;
  };
  // In chapter 9 the second slot is empty and the third item is lacking, yet the last one keeps
  // its place at 428 and does not move up. In chapter 7 none of the three has a button.
  EXPECT_THAT(buttons_in({.chapter = 7}), ElementsAre());
  EXPECT_THAT(buttons_in({.chapter = 9}),
              ElementsAre(Pair("item_kask", 59), Pair("item_puan_artir", 428)));
}

TEST(ItemIcon, ASecondPurchaseRenewsTheOneThatIsUp) {
  const Kind glow{"ef_taban"};
  Shop shop({Item::kask, Item::deagle});
  // The deagle's longer cool-down is over before the first purchase, so the second can follow
  // while the first popup is still up.
  shop.wait_for(Item::deagle, State::locked);
  shop.buy(Item::kask);
  shop.step(20);
  shop.buy(Item::deagle);

  ASSERT_EQ(shop.count(ItemEfekt::own_kind), 1);
  const Entity& icon = shop.the(ItemEfekt::own_kind);
  EXPECT_EQ(icon.sprite(), "spr_item_ef_guny"_sprite);
  EXPECT_EQ(icon.opacity, 1);
  EXPECT_LT(icon.position.y, walking_y.bottom - 60);
  EXPECT_EQ(shop.the(glow).sprite(), "spr_ef_taban_y"_sprite);

  // The popup and its glow last 28 steps from the second purchase. Counted from the first, they
  // would be gone by now.
  shop.step(27);
  EXPECT_EQ(shop.the(glow).position.x, shop.degisken().playerx);
  shop.step();
  EXPECT_EQ(shop.count(ItemEfekt::own_kind) + shop.count(glow), 0);
}

TEST(ItemIcon, NothingShowsInALiftThoughTheItemsWork) {
  Shop shop({Item::swat_kalkan});
  shop.save_up_for(Item::swat_kalkan);
  shop.put_hero(Storey::bottom, 100);
  // Smaller y is higher up: at less than 450 the lift has left the bottom floor with him inside.
  ASSERT_TRUE(shop.run_until([&] { return shop.degisken().playery < 450; }));
  shop.tap(shop.button(Item::swat_kalkan));
  EXPECT_EQ(shop.count(ItemEfekt::own_kind), 0);
  EXPECT_FALSE(shop.the(kinds::item_player_swat_1).visible);

  // He walks out the other way, and the shield is before him again.
  ASSERT_TRUE(shop.run_until([&] { return shop.hero().state == PlayerBody::State::walking; }));
  shop.step(2);
  EXPECT_TRUE(shop.the(kinds::item_player_swat_1).visible);
  // On this floor he walks towards larger x, so the shield is 22 to his right.
  EXPECT_EQ(shop.the(kinds::item_player_swat_1).position.x, shop.degisken().playerx + 22);
}

}  // namespace
}  // namespace grimbolt
