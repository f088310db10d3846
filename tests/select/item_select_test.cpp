/*
 * Plays the item-select screen through simulated fingers and checks slots, sounds, sprites,
 * potions and the scene that follows. Each test builds a Select, which sets up the globals and the
 * music and then opens a scene; taps and steps then drive the game, and the results are read back
 * from the scene, the globals and the test device. A pick needs a free slot, and READY needs nine
 * items and a potion, so the order of taps within a test decides what the later checks mean.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/weapon_mix.h"
#include "items/item_button.h"
#include "select/is_draw.h"
#include "select/item_tiles.h"
#include "select/select_layout.h"
#include "support/screen_checks.h"

namespace grimbolt {
namespace {

constexpr SoundId music = "snd_music"_sound;
// The order matters: picks fill the first free slot, so an item's index here is also its slot once
// all nine are picked. Kask is in slot 2 and can50 in slot 4.
constexpr ChosenItems nine{Item::uzi,    Item::can25,  Item::kask,    Item::dinamit, Item::can50,
                           Item::deagle, Item::sniper, Item::grenade, Item::elec};

struct Select : TestGame {
  explicit Select(std::string_view scene_name = "IS_29_3", int potions = 3) {
    // Potions and music come before the scene opens, so that it starts with them in place. One
    // test expects the music to be at half gain as soon as the screen is open.
    globals().iksir = potions;
    audio.loop(music);
    open(scene_name);
  }

  // The reference is to the live entity in the open scene, so it must not be used once another
  // scene has opened. An item that the chapter does not offer throws, which ends the test.
  Offer& offer(Item item) const {
    for (Offer& offer : scene().all<Offer>(kinds::offer)) {
      if (offer.item() == item) return offer;
    }
    throw std::runtime_error("that item is not offered");
  }
  void pick(Item item) { tap(offer(item)); }
  void pick_nine() {
    for (const Item item : nine) pick(item);
  }
  /// Two fingers land in one step.
  void tap_both(Vec2 one, Vec2 other) {
    Input input;
    // The same points go into both lists, since a finger that taps is also down during that step.
    input.taps = input.held = {one, other};
    game.step(input);
  }
};

TEST(ItemSelect, PicksFillTheFirstFreeSlotAndBecomeTheLevelsButtons) {
  Select select;
  select.pick_nine();
  select.pick(Item::bazooka);
  EXPECT_EQ(select.globals().items, nine);
  // Ten picks make nine sounds: the bazooka finds no free slot, so it is neither added nor heard.
  EXPECT_EQ(select.audio.count("snd_menu_1"_sound), 9);

  select.tap(item_slots[4]);
  select.tap(item_slots[2]);
  // Slots 4 and 2 are free now, though they were emptied in that order. Uzi is still in slot 0 and
  // is ignored, can50 goes to slot 2 as the first free one, and bazooka gets slot 4.
  for (const Item item : {Item::uzi, Item::can50, Item::bazooka}) select.pick(item);
  EXPECT_EQ(select.offer(Item::kask).sprite(), "spr_item_sel_kask_1"_sprite);
  EXPECT_EQ(select.offer(Item::can50).sprite(), "spr_item_sel_can50_2"_sprite);

  select.tap(select_layout::ready);
  ASSERT_EQ(select.scene().name(), "Level_29_3");
  ChosenItems expected = nine;
  expected[2] = Item::can50;
  expected[4] = Item::bazooka;
  // This must stop the test on a wrong count, because the loop below uses the number of buttons to
  // index nine expected items.
  ASSERT_EQ(select.count(ItemButton::own_kind), 9);
  std::size_t slot = 0;
  for (const ItemButton& button : select.scene().all<ItemButton>(ItemButton::own_kind)) {
    EXPECT_EQ(button.item(), expected[slot]);
    // The slot advances here, in the second check, so the item check has to stay above it.
    EXPECT_EQ(button.position, item_slots[slot++]);
  }

  // A choice lasts for one visit: opening the screen again empties the slots.
  select.open("IS_29_3");
  EXPECT_EQ(select.globals().items, ChosenItems{});
}

TEST(ItemSelect, TheItemPickedLastIsDescribedUntilAnyIsPutBack) {
  Select select;
  // The second kask is already chosen, so tapping it changes nothing and the sniper remains the
  // item described.
  for (const Item item : {Item::kask, Item::sniper, Item::kask}) select.pick(item);
  EXPECT_TRUE(Screen(select).shows("SNIPER"));
  EXPECT_TRUE(Screen(select).shows("GO THROUGH"));
  EXPECT_EQ(select.the(kinds::is_bos).sprite(), "spr_item_sel_sniper_2"_sprite);

  // Slot 0 holds kask, not the sniper that is described, and yet the description goes.
  select.tap(item_slots[0]);
  EXPECT_FALSE(Screen(select).shows("SNIPER"));
  EXPECT_EQ(select.the(kinds::is_bos).sprite(), "spr_item_sel_bos"_sprite);
}

TEST(ItemSelect, ASlidingFingerPicksThreeOfTheItemsOnceEach) {
  Select select;
  for (const Offer& offer : select.scene().all<Offer>(kinds::offer)) {
    Input sliding;
    // Held without a tap is a finger that slides over the tile. It stays for two steps, so an item
    // that could be picked twice would take two slots. Three picks leave six slots free, so it is
    // not a lack of room that keeps the other items out.
    sliding.held = {offer.position};
    select.game.step(sliding);
    select.game.step(sliding);
  }
  EXPECT_EQ(select.globals().items, (ChosenItems{Item::kor, Item::dinamit, Item::kat_yangin}));
}

TEST(ItemSelect, TwoFingersNeitherOverfillTheSlotsNorStartALevelWithEightItems) {
  Select select;
  select.pick_nine();
  select.tap(item_slots[0]);
  select.tap_both(select.offer(Item::ak47).position, select.offer(Item::bazooka).position);
  // Only one slot is free, so exactly one of the two items may be taken; which one is left open.
  EXPECT_NE(select.offer(Item::ak47).taken(), select.offer(Item::bazooka).taken());
  EXPECT_EQ(select.count(kinds::chosen_icon), 9);

  // One finger starts the level while the other puts an item back. The level must open with all
  // nine, whereas putting the item back first would leave eight.
  select.tap_both(select_layout::ready, item_slots[0]);
  EXPECT_EQ(select.count(ItemButton::own_kind), 9);
}

TEST(ItemSelect, ReadyNeedsNineItemsAndAPotionAndSpendsIt) {
  Select select("IS_29_3", 1);
  EXPECT_EQ(select.audio.gain(music), 0.5);
  // This reference is used until READY succeeds. The last tap reads its position before the scene
  // changes.
  const Entity& ready = select.the(kinds::is_ready);
  select.pick(nine[0]);
  select.tap(ready);
  EXPECT_FALSE(Screen(select).shows("READY"));

  select.globals().iksir = 0;
  // The first item is still chosen from above, so this fills the other eight slots. Now the potion
  // is what is lacking.
  select.pick_nine();
  select.tap(ready);
  ASSERT_EQ(select.scene().name(), "IS_29_3");
  EXPECT_TRUE(Screen(select).shows("READY"));
  EXPECT_EQ(ready.animation.shown(), 0);

  select.globals().iksir = 2;
  select.step(30);
  EXPECT_EQ(ready.animation.shown(), 1);
  EXPECT_TRUE(select.device.adverts.banner);
  // Two fingers on READY in one step still spend a single potion, so two become one.
  select.tap_both(ready.position, ready.position);
  EXPECT_EQ(select.scene().name(), "Level_29_3");
  EXPECT_EQ(select.globals().iksir, 1);
  EXPECT_EQ(select.audio.gain(music), 0.2);
  EXPECT_FALSE(select.device.adverts.banner);
}

TEST(ItemSelect, MenuAndBackLeaveWithoutSpendingAPotion) {
  const struct {
    std::string_view from;
    Kind control;
    std::string_view to;
  } cases[] = {
      {"IS_8_3", kinds::is_map, "rm_map"},   {"IS_16_3", kinds::is_map, "rm_map2"},
      {"IS_17_1", kinds::is_map, "rm_map3"}, {"IS_28_6", kinds::is_map, "rm_map4"},
      {"IS_29_1", kinds::is_map, "rm_map5"}, {"IS_12_2", kinds::is_menu, "rm_menu"},
  };
  for (const auto& row : cases) {
    Select select(row.from);
    select.tap(select.the(row.control));
    EXPECT_EQ(select.scene().name(), row.to);
    EXPECT_EQ(select.globals().iksir, 3);
  }
}

TEST(ItemSelect, ThePanelShowsThePortraitsOfTheComingEnemies) {
  const auto portraits = [](std::string_view scene_name) {
    constexpr std::string_view prefix = "spr_item_sel_e_";
    const Select select(scene_name);
    std::string names;
    const Screen screen(select);
    for (const auto& [sprite, frame] : screen.pictures()) {
      // Other pictures are skipped, and the rest keep the order in which the screen lists them: a
      // sprite named with the prefix and "uzi" adds "uzi ".
      if (sprite.text().starts_with(prefix))
        names.append(sprite.text().substr(prefix.size())) += ' ';
    }
    return names;
  };
  EXPECT_EQ(portraits("IS_8_1"), "pistol deagle shotgun it ");
  EXPECT_EQ(portraits("IS_15_3"), "pistol deagle shotgun uzi fshotgun drone ");
  EXPECT_EQ(portraits("IS_25_4"),
            "pistol deagle shotgun uzi fshotgun sniper ak47 bazooka "
            "it drone zombie kuzu iskelet mummy guard ");
  EXPECT_EQ(portraits("IS_29_1"),
            "pistol deagle shotgun uzi fshotgun sniper ak47 bazooka minigun "
            "it zombie kuzu mummy monster ");
}

TEST(ItemSelect, EverySceneAgreesWithItsLevelsWeaponsAndPostsOnlyForANewEnemy) {
  // The largest number of other kinds that a panel has shown so far, carried from level to level.
  // The levels must therefore be visited in their order.
  std::size_t kinds_met = 0;
  for (const LevelId level : all_levels) {
    if (!level.has_item_choice()) continue;
    SCOPED_TRACE(level.select_scene_name());
    const Select select(level.select_scene_name());
    const EnemyPanel& panel = select.the<IsDraw>(kinds::is_draw).panel();

    // Every roll of the die is tried, and the set drops repeats, so the panel must list each
    // possible weapon once.
    std::set<Weapon> carried;
    for (int roll = 1; roll <= weapon_roll_sides; ++roll)
      carried.insert(soldier_weapon(level, roll));
    EXPECT_THAT(panel.soldier_weapons, testing::UnorderedElementsAreArray(carried));
    EXPECT_EQ(select.count(kinds::offer), level.chapter + 2);

    // Taking the larger first keeps the unsigned subtraction from wrapping. With 3 met, a panel of
    // 2 gives 3 - 3 = 0 and a panel of 4 gives 1.
    const std::size_t newcomers = std::max(panel.other_kinds.size(), kinds_met) - kinds_met;
    EXPECT_EQ(select.device.achievements.posted.size(), newcomers);
    kinds_met += newcomers;
  }
}

TEST(ItemSelect, TheScreenIsTidyWithEveryDescriptionInBothLanguages) {
  constexpr double description_width = 324;
  for (const Language language : {Language::english, Language::turkish}) {
    Select select;
    select.globals().lang = language;
    select.pick_nine();
    for (const ItemInfo& info : item_catalogue()) {
      const ChosenItems& slots = select.globals().items;
      // An item already chosen is put back, so that picking it again makes it the one described.
      // One that is not chosen is found at the end, index 9, and 9 % 9 = 0 empties slot 0 to make
      // room for it.
      select.tap(item_slots[(std::ranges::find(slots, info.item) - slots.begin()) % slots.size()]);
      select.pick(info.item);

      const Screen screen(select);
      const auto* name = screen.find(select.game.state().text(item_card(info.item).name));
      ASSERT_NE(name, nullptr) << info.button;
      EXPECT_LE(box_of(*name).width(), description_width) << name->words;
      expect_tidy_screen(select, {kinds::offer, kinds::chosen_icon, kinds::is_bos, kinds::is_ready,
                                  kinds::is_menu, kinds::is_map});
    }
  }
}

}  // namespace
}  // namespace grimbolt
