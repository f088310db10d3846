/*
 * Matches the hero's box against the enemies of a fixed list of kinds, each with its own depth, to
 * tell when a stab may start and how long it lasts. Whatever keeps a stab going also starts one,
 * and touching a sheep is added only for the start.
 */
#include "world/hero/knife_reach.h"

#include <algorithm>
#include <array>

#include "data/kinds.h"
#include "data/storeys.h"
#include "runtime/scene/entity.h"

namespace grimbolt {
namespace {

struct Reach {
  Kind enemy;
  double depth = 0;  ///< How far the enemy must have come into the hero.
};

constexpr std::array lasting_reaches{
    Reach{.enemy = kinds::enemy_body, .depth = 15},
    Reach{.enemy = kinds::enemy_mummy, .depth = 15},
    Reach{.enemy = kinds::enemy_zombi, .depth = 15},
    Reach{.enemy = kinds::enemy_guard, .depth = 15},
    Reach{.enemy = kinds::enemy_golem, .depth = 25},
    Reach{.enemy = kinds::enemy_kopek},
    Reach{.enemy = kinds::enemy_skeleton_1},
};

bool reaches(const Entity& hero, const Reach& reach) {
  const Box body = hero.box();
  return std::ranges::any_of(hero.scene().all(reach.enemy), [&](const Entity& enemy) {
    // Moving his box back makes the enemy come further in before the boxes meet: where forward()
    // gives 1, a depth of 15 shifts it by -15. The direction is that of the enemy's storey, not of
    // the hero's facing.
    const double backward = -forward(way_along(storey_at(enemy.position.y)));
    return body.moved({backward * reach.depth, 0}).overlaps(enemy.box());
  });
}

}  // namespace

bool enemy_in_reach(const Entity& hero) {
  return stab_goes_on(hero) || hero.touches(kinds::enemy_sheep);
}

bool stab_goes_on(const Entity& hero) {
  return std::ranges::any_of(lasting_reaches,
                             [&](const Reach& reach) { return reaches(hero, reach); });
}

}  // namespace grimbolt
