#include <gtest/gtest.h>

#include <algorithm>

#include "hud/puan.h"
#include "players/player.h"
#include "players/trials.h"
#include "support/test_game.h"

// The careful player stands for a person, so he must be no quicker and no surer than one.

namespace grimbolt {
namespace {

constexpr int fewest_steps_between_taps = 12;  // two and a half a second
/// A tap this near a pick-up that lands outside its tap area was meant for it.
constexpr double meant_within = 60;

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

}  // namespace
}  // namespace grimbolt
