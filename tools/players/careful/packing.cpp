#include "players/careful/packing.h"

#include <algorithm>
#include <vector>

#include "data/kinds.h"

namespace grimbolt {
namespace {

/// The most wanted first. What is not on offer yet makes room for what follows.
std::vector<Item> wish_list(const EnemyPanel& panel) {
  using enum Item;
  std::vector<Item> wishes{hasar_artis, can50, can25, puan_artir, double_celik, deagle};
  const auto wish = [&](std::initializer_list<Item> more) { wishes.insert(wishes.end(), more); };

  // The soldiers' best gun is on offer too, and one fast gun besides the cheap one is enough.
  if (panel.shows(Weapon::minigun)) {
    wish({minigun});
  } else if (panel.shows(Weapon::ak47)) {
    wish({ak47});
  } else {
    wish({uzi});
  }
  // Undead that soak up bullets call for one more gun; rockets and hails of bullets for the shield.
  if (panel.shows(kinds::enemy_zombi)) wish({fast_shoutgun});
  if (panel.shows(Weapon::bazooka)) wish({swat_kalkan});
  wish({celikyelek, kask, shoutgun, headshot, lambasondurme});
  return wishes;
}

}  // namespace

double worth_packing(Item item, const EnemyPanel& panel) {
  const std::vector<Item> wishes = wish_list(panel);
  return static_cast<double>(wishes.end() - std::ranges::find(wishes, item));
}

}  // namespace grimbolt
