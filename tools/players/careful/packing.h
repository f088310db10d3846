#pragma once

#include <span>

#include "data/enemy_panel.h"
#include "data/items.h"

namespace grimbolt {

/// How much the careful player wants an item among his nine, having read the enemy panel, with
/// those that he has packed already. He takes a newly brought in item first, to learn what it does.
double worth_packing(Item item, const EnemyPanel& panel, Item newest, std::span<const Item> packed);

}  // namespace grimbolt
