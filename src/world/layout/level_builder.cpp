/*
 * Turns a finished layout into entities in the scene. build_level() spawns the level's record
 * first, then the building's frame, rooms, tunnels, hazards, enemies and buttons. The layout
 * supplies each x, while the tables here give the y of a room's parts by storey.
 */
#include <algorithm>
#include <cmath>

#include "world/building/kapi.h"
#include "world/building/lamba.h"
#include "world/building/savas.h"
#include "world/building/scenery.h"
#include "world/layout/level_layout.h"

namespace grimbolt {
namespace {

constexpr PerStorey<double> door_y{.bottom = 587, .middle = 384, .top = 181};
constexpr PerStorey<double> post_y{.bottom = 588, .middle = 385, .top = 182};
constexpr PerStorey<double> lamp_y{.bottom = 530, .middle = 327, .top = 124};
constexpr PerStorey<double> trigger_y{.bottom = 622, .middle = 420, .top = 217};

void place(Scene& scene, const std::vector<Placement>& placements) {
  for (const Placement& placement : placements) {
    scene.spawn(placement.kind(), placement.at, placement.number);
  }
}

/// One room's far post is often the next one's door post.
void raise_post(Scene& scene, const LevelLayout& layout, Storey storey, double x) {
  const Vec2 at{x, post_y[storey]};
  for (const Entity& post : scene.all(kinds::kapi_kolon)) {
    // Exact comparison works because a shared post has the same x in both rooms and takes its y
    // from the same table.
    if (post.position == at) return;
  }
  // Asks all rooms, not just the one being built: a far post raised first still gets the door
  // picture if a later room has its door there.
  const bool has_door = std::ranges::any_of(
      layout.rooms, [&](const Room& room) { return room.storey() == storey && room.door == x; });
  const SpriteId picture = has_door ? "spr_kapi_kolon"_sprite : "spr_pillar"_sprite;
  scene.spawn<ThemedScenery>(at, kinds::kapi_kolon, picture, depths::door_post).facing =
      way_along(storey);
}

void build_room(Scene& scene, const LevelLayout& layout, const Room& room) {
  const Storey storey = room.storey();
  scene.spawn<Kapi>({room.door, door_y[storey]});
  raise_post(scene, layout, storey, room.door);
  if (room.zone != boss_zone) raise_post(scene, layout, storey, room.far);
  const double start = room.trigger_start();
  // The trigger is centred on its span. On a storey walked to the left, 900 to 700 gives centre
  // 800 and, through abs(), width 200.
  scene.spawn<Savas>({(start + room.far) / 2, trigger_y[storey]}, room.zone,
                     std::abs(room.far - start));
  if (room.lamp) scene.spawn<Lamba>({*room.lamp, lamp_y[storey]}, room.zone);
}

}  // namespace

void build_level(Scene& scene, LevelId level, const BuildingFrame& frame,
                 const LevelLayout& layout) {
  scene.spawn<Degisken>({}, level);
  place(scene, frame.pieces);
  for (const Room& room : layout.rooms) build_room(scene, layout, room);
  for (const Tunnel& tunnel : layout.tunnels) build_tunnel(scene, tunnel);
  place(scene, layout.hazards);
  for (const Room& room : layout.rooms) place(scene, room.enemies);
  // The order of the buttons in the file decides their slots.
  for (std::size_t slot = 0; slot < layout.buttons.size(); ++slot) {
    scene.spawn(Kind(item_info(layout.buttons[slot]).button), item_slots.at(slot));
  }
}

}  // namespace grimbolt
