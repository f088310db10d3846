#pragma once

#include "data/storeys.h"

namespace grimbolt {

class PlayerBody;
class Scene;

/// A crawlway in the slab under the middle or the top floor. With the crawl item the hero drops in
/// through its first cover and comes up at its last, past the rooms in between.
struct Tunnel {
  Storey storey;
  double entry_x;
  double exit_x;
};

/// Spawns the tunnel's covers, mouths and body.
void build_tunnel(Scene& scene, const Tunnel& tunnel);

/// Drops the walking hero into a tunnel if he has the crawl item and touches an entry cover.
bool enter_tunnel(PlayerBody& hero);

/// One step of the hero's crawl. He keeps the pace at which he dropped in.
void surunme(PlayerBody& hero);

}  // namespace grimbolt
