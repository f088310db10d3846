#include <gtest/gtest.h>

#include "hud/skor.h"
#include "players/monkey.h"
#include "support/test_game.h"

namespace grimbolt {
namespace {

// The monkey dies early and the careful player never crawls, so neither goes everywhere that the
// items can take the hero. This monkey is rich and cannot die, and always has the two that move
// him. Each round plays every level once, and the rounds run side by side.
class NoItemStrandsTheHero : public testing::TestWithParam<int> {};

TEST_P(NoItemStrandsTheHero, InAnyLevel) {
  const int round = GetParam();
  int crawls = 0;
  for (int index = round * level_count; index < (round + 1) * level_count; ++index) {
    const LevelId level = all_levels.at(index % level_count);
    Random random(index);
    Monkey monkey(random.next());
    TestGame run(random.next());
    ChosenItems& items = run.globals().items;
    for (Item& slot : items) slot = random.pick(items_of_chapter(level.chapter)).item;
    items[0] = Item::surunme;
    items[1] = Item::yurume_ates;
    run.open(level.scene_name());
    Skor::of(run.scene()).earn(5000);

    Degisken& record = run.degisken();
    bool crawled = false;
    while (record.bittikare == Outcome::none && run.scene().now() < 20'000) {
      record.player_life = full_life;
      run.game.step(monkey.fidget());
      crawled |= record.tunelk;
    }
    EXPECT_EQ(record.bittikare, Outcome::complete) << level.scene_name() << ", run " << index;
    crawls += crawled ? 1 : 0;
  }
  EXPECT_GT(crawls, 20);
}

constexpr int rounds = 5;
INSTANTIATE_TEST_SUITE_P(Balance, NoItemStrandsTheHero, testing::Range(0, rounds));

}  // namespace
}  // namespace grimbolt
