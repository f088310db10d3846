#include "players/careful/packing.h"

#include <algorithm>
#include <vector>

#include "data/kinds.h"

namespace grimbolt {
namespace {

/// The most wanted first. What is not on offer yet makes room for what follows.
std::vector<Item> wish_list(const EnemyPanel& panel) {
  using enum Item;
  std::vector<Item> wishes{puan_artir, kask, celikyelek, can50, can25, hasar_artis, double_celik};
  const auto wish = [&](std::initializer_list<Item> more) { wishes.insert(wishes.end(), more); };

  // Only a minigun wears down a golem in time, and only the shield stops a rocket.
  if (panel.shows(kinds::enemy_golem)) {
    wish({minigun, fast_shoutgun});
  } else if (panel.shows(Weapon::bazooka)) {
    wish({fast_shoutgun, swat_kalkan});
  } else if (panel.shows(kinds::enemy_zombi)) {
    wish({fast_shoutgun});
  }
  wish({deagle, shoutgun, headshot, lambasondurme});
  return wishes;
}

}  // namespace

double worth_packing(Item item, const EnemyPanel& panel) {
  const std::vector<Item> wishes = wish_list(panel);
  return static_cast<double>(wishes.end() - std::ranges::find(wishes, item));
}

}  // namespace grimbolt
