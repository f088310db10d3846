/*
 * Reads an item-select screen for the players: scans of its offers tell what is packed, and a
 * caller's liking becomes the spot to tap.
 */
#include "players/choosing.h"

#include "select/is_var.h"
#include "select/item_tiles.h"
#include "select/select_kinds.h"

namespace grimbolt {

bool is_item_select(const Scene& scene) { return scene.exists(kinds::is_var); }

std::vector<Item> packed_offers(const Scene& scene) {
  std::vector<Item> packed;
  for (const Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (offer.taken()) packed.push_back(offer.item());
  }
  return packed;
}

Item offer_from_chapter(const Scene& scene, int chapter) {
  for (const Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (item_info(offer.item()).chapter == chapter) return offer.item();
  }
  return Item::none;
}

Vec2 next_choice(const Scene& scene, const std::function<double(Item)>& liking) {
  // Both lookups are dereferenced unchecked, so ask is_item_select about the same scene first.
  if (scene.first<IsVar>(kinds::is_var)->doldu()) return scene.first(kinds::is_ready)->position;
  const Offer* best = nullptr;
  double best_liking = 0;
  for (const Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (offer.taken()) continue;
    const double liked = liking(offer.item());
    // The null check lets the first free offer in even with a negative liking; later ones must
    // beat it strictly.
    if (best != nullptr && liked <= best_liking) continue;
    best = &offer;
    best_liking = liked;
  }
  return best != nullptr ? best->position : Vec2{};
}

}  // namespace grimbolt
