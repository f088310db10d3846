#pragma once

#include <functional>
#include <vector>

#include "data/items.h"
#include "runtime/scene/scene.h"

namespace grimbolt {

bool is_item_select(const Scene& scene);

/// The offers that are in the slots already.
std::vector<Item> packed_offers(const Scene& scene);

/// The offer that the chapter brought in, or none if that is not on offer.
Item offer_from_chapter(const Scene& scene, int chapter);

/// Where to tap next on an item-select screen: on the free offer that is liked best (the first of
/// equals), or on READY once the slots are full.
Vec2 next_choice(const Scene& scene, const std::function<double(Item)>& liking);

}  // namespace grimbolt
