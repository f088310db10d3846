/*
 * Every wish ends in want, which keeps the first it can grant, so earlier rules outrank later
 * ones.
 */
#include "players/careful/rules/shopper.h"

namespace grimbolt {

void Shopper::want(Item item, int keep) {
  if (choice_ || !sight.on_sale(item)) return;
  const Sight::Button& button = *sight.button(item);
  if (sight.purse - button.price >= keep) choice_ = button.at;
}

int Shopper::extras_keep() const {
  const Sight::Button* crawl = sight.button(Item::surunme);
  const bool saving = sight.next_tunnel.strength >= busy_room && crawl != nullptr &&
                      crawl->state != ItemButton::State::in_use && !sight.crawl_armed;
  // Saving implies that crawl is not null; a price of 20 makes the reserve 33.
  return rainy_day_purse + (saving ? crawl->price : 0);
}

void Shopper::want_for_now(Item item, int keep) {
  // Distance counts as steps here: 500 left against a 600-step cooldown fails this test.
  const bool back_in_time = sight.way_to_boss > item_info(item).cool_down_steps;
  const bool boss_now = sight.room && sight.room->has_boss;
  if (back_in_time || boss_now || sight.life < in_danger_below) want(item, keep);
}

}  // namespace grimbolt
