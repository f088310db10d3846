#include <gtest/gtest.h>

#include "items/shop.h"

namespace grimbolt {
namespace {

// A lift, the shield and the popup over the hero each move a second picture of their own. Should
// that picture go first, its owner carries on without it.
TEST(Parts, AnOwnerOutlivesThePictureThatItMoves) {
  constexpr int steps_to_see = 5;
  struct Case {
    Item bought;
    Kind part;
    Kind owner;
  };
  for (const Case& each : {
           Case{.bought = Item::can25, .part = Kind("asansor_arka"), .owner = Kind("asansor")},
           Case{.bought = Item::swat_kalkan,
           .part = Kind("item_player_swat_2"),
           .owner = Kind("item_player_swat_1")},
           Case{.bought = Item::can25, .part = Kind("ef_taban"), .owner = Kind("item_efekt")},
       }) {
    Shop shop({each.bought});
    shop.buy(each.bought);
    const int parts = shop.count(each.part);
    shop.the(each.part).remove();
    shop.wait(steps_to_see);
    EXPECT_EQ(shop.count(each.part), parts - 1) << each.part.text();
    EXPECT_EQ(shop.count(each.owner), 1) << each.owner.text();
  }
}

}  // namespace
}  // namespace grimbolt
