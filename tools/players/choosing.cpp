#include "players/choosing.h"

#include <algorithm>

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

Item newest_offer(const Scene& scene) {
  const auto catalogue = item_catalogue();
  const auto place = [&](Item item) { return std::ranges::find(catalogue, item, &ItemInfo::item); };
  Item newest = Item::none;
  for (const Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (newest == Item::none || place(offer.item()) > place(newest)) newest = offer.item();
  }
  return newest;
}

Vec2 next_choice(const Scene& scene, const std::function<double(Item)>& liking) {
  if (scene.first<IsVar>(kinds::is_var)->doldu()) return scene.first(kinds::is_ready)->position;
  const Offer* best = nullptr;
  double best_liking = 0;
  for (const Offer& offer : scene.all<Offer>(kinds::offer)) {
    if (offer.taken()) continue;
    const double liked = liking(offer.item());
    if (best != nullptr && liked <= best_liking) continue;
    best = &offer;
    best_liking = liked;
  }
  return best != nullptr ? best->position : Vec2{};
}

}  // namespace grimbolt
