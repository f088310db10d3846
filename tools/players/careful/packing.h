#pragma once

#include "data/enemy_panel.h"
#include "data/items.h"

namespace grimbolt {

/// How much the careful player wants an item among his nine, having read the enemy panel.
double worth_packing(Item item, const EnemyPanel& panel);

}  // namespace grimbolt
