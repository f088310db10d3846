/*
 * Compares the prices written into the tutorial's picture source with the item catalogue. The two
 * are kept separately, so a price changed in one place has to be changed in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/items.h"
#include "runtime/core/document.h"

namespace grimbolt {
namespace {

TEST(Tutorial, ThePricesPaintedIntoItsPicturesAreTheRealOnes) {
  const Node close_up =
      Node::load(ASSET_SOURCES "/sprites/frontend/tutorial.toml")["template"]["tutorial_close_up"];
  std::size_t buttons = 0;
  for (const Node& layer : close_up["layers"].list().at(0)["with"]["picture"].list()) {
    // The list also holds entries that are no tables, so this is asked before any key is looked
    // up.
    if (!layer.is_table() || layer.text_or("use", "") != "tutorial_item") continue;
    const std::string button = "item_" + layer["with"]["item"].text();
    // Kept in a local variable because the iterator found below points into it.
    const auto items = item_catalogue();
    const auto item = std::ranges::find(items, button, &ItemInfo::button);
    ASSERT_NE(item, items.end()) << button;
    EXPECT_EQ(layer["with"]["price"].integer(), item->price) << button;
    ++buttons;
  }
  // Guards against a loop that matched nothing, and against an item of the first chapter missing
  // from the picture.
  EXPECT_EQ(buttons, items_of_chapter(1).size());
}

}  // namespace
}  // namespace grimbolt
