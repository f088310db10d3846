/*
 * Holds the distances that a layout must keep and fails at the given node when one is broken. Most
 * checks come down to two measures: Stretch, a span of x whatever the direction, and way(), a
 * distance signed by the direction in which the hero walks on that storey. Rooms are checked one
 * after another as they are read, while a tunnel is compared with all the rooms and hazards on its
 * storey.
 */
#include "world/layout/layout_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/kinds.h"
#include "runtime/core/document.h"

namespace grimbolt {
namespace {

// A closed span of the floor with `left` not above `right`; check_enemy() may build an inverted
// one, which contains no x.
struct Stretch {
  static Stretch between(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

  // Zero inside and on the edges. For a span from 110 to 1200, x = 100 gives 10.
  double distance_to(double x) const { return std::max({left - x, x - right, 0.0}); }

  double left;
  double right;
};

/// Clear of the lifts and of the hero's starting place.
constexpr PerStorey<Stretch> free_floor{
    .bottom = {.left = 110, .right = 1200},
    .middle = {.left = 120, .right = 1170},
    .top = {.left = 110, .right = 1160},
};

constexpr Stretch boss_door{.left = 330, .right = 470};
constexpr Stretch boss_stand{.left = 45, .right = 120};

constexpr double narrowest_room = 120;
constexpr double post_half_width = 8;
constexpr double enemy_clear_of_post = 6;

constexpr double tunnel_before_door = 110;
constexpr double tunnel_past_post = 60;
constexpr double clear_of_entry = 90;
constexpr double clear_of_exit = 50;

void require_within(double x, Stretch allowed, std::string_view what, const Node& source) {
  if (allowed.distance_to(x) == 0) return;
  source.fail(fmt::format("{} at {} must lie from {} to {}", what, x, allowed.left, allowed.right));
}

/// How far the hero walks from one x to another on that storey; negative if it lies behind him.
double way(Storey storey, double from, double to) {
  // On a storey walked to the left, going from 900 to 700 gives -200 * -1 = 200.
  return (to - from) * forward(way_along(storey));
}

void check_clear_of_covers(const Tunnel& tunnel, Stretch thing, std::string_view what,
                           const Node& source) {
  // A thing that spans the entry is at distance 0 and fails; one exactly 90 away passes.
  if (thing.distance_to(tunnel.entry_x) < clear_of_entry) {
    source.fail(fmt::format("{} lies within {} of the tunnel's entry", what, clear_of_entry));
  }
  if (thing.distance_to(tunnel.exit_x) < clear_of_exit) {
    source.fail(fmt::format("{} lies within {} of the tunnel's exit", what, clear_of_exit));
  }
}

/// Whether the tunnel passes under the room.
bool check_beside_room(const Tunnel& tunnel, const Room& room, const Node& source) {
  const std::string name = fmt::format("zone {}", room.zone);
  // Applies to each room of the storey, passed under or not, and counts from the start of the
  // room's trigger rather than from its door.
  check_clear_of_covers(tunnel, Stretch::between(room.trigger_start(), room.far), name, source);
  const double lead_in = way(tunnel.storey, tunnel.entry_x, room.door);
  // Unless the door lies between entry and exit in walking order, the tunnel does not skip this
  // room and the two lengths below do not matter.
  if (lead_in < 0 || way(tunnel.storey, room.door, tunnel.exit_x) < 0) return false;
  if (lead_in < tunnel_before_door) {
    source.fail(fmt::format("the tunnel must begin {} before {}", tunnel_before_door, name));
  }
  if (way(tunnel.storey, room.far, tunnel.exit_x) < tunnel_past_post) {
    source.fail(fmt::format("the tunnel must end {} past {}", tunnel_past_post, name));
  }
  return true;
}

}  // namespace

void check_room(const Room& room, const std::vector<Room>& earlier, const Node& source) {
  const Storey storey = room.storey();
  if (room.zone == boss_zone) {
    require_within(room.door, boss_door, "the boss's door", source);
  } else {
    require_within(room.door, free_floor[storey], "the door", source);
    require_within(room.far, free_floor[storey], "the far post", source);
  }
  // Being signed, this also refuses a far post on the wrong side of the door. It holds for the
  // boss's room too, whose `far` is not read from the file.
  if (way(storey, room.door, room.far) < narrowest_room) {
    source.fail(fmt::format("the far post must lie {} or more past the door", narrowest_room));
  }
  if (room.lamp)
    require_within(*room.lamp, Stretch::between(room.door, room.far), "the lamp", source);

  if (earlier.empty()) return;
  // The last room is enough: each one before it passed the same test, so the zones rise all the
  // way. Equal zones fail.
  const Room& last = earlier.back();
  if (last.zone >= room.zone) source.fail("rooms must come in the order of their zones");
  // A distance of 0 is allowed, so a door may stand at the previous room's far post.
  if (last.storey() == storey && way(storey, last.far, room.door) < 0) {
    source.fail(fmt::format("the door lies before the far post of zone {}", last.zone));
  }
}

void check_enemy(const Placement& enemy, double reach, const Room& room, const Node& source) {
  // With a reach of 20 the margin is 8 + 6 + 20 = 34, so a room from 300 to 500 takes this enemy
  // from 334 to 466. If the margins meet and cross, `left` exceeds `right` and every x is refused.
  const double margin = post_half_width + enemy_clear_of_post + reach;
  const Stretch posts = Stretch::between(room.door, room.far);
  const Stretch inside{.left = posts.left + margin, .right = posts.right - margin};
  require_within(enemy.at.x, enemy.kind() == kinds::boss ? boss_stand : inside, enemy.type, source);
}

void check_hazard(const Placement& hazard, const Node& source) {
  require_within(hazard.at.x, free_floor[storey_at(hazard.at.y)], hazard.type, source);
}

void check_tunnel(const Tunnel& tunnel, const LevelLayout& layout, const Node& source) {
  if (tunnel.storey == Storey::bottom) source.fail("there is no slab under the bottom floor");
  require_within(tunnel.entry_x, free_floor[tunnel.storey], "the tunnel's entry", source);
  require_within(tunnel.exit_x, free_floor[tunnel.storey], "the tunnel's exit", source);

  bool skips_a_room = false;
  for (const Room& room : layout.rooms) {
    // `|=` does not stop at the first hit, so the remaining rooms are still checked for their
    // distance to the covers.
    if (room.storey() == tunnel.storey) skips_a_room |= check_beside_room(tunnel, room, source);
  }
  if (!skips_a_room) source.fail("the tunnel must pass under a room, the way the hero walks");

  for (const Placement& hazard : layout.hazards) {
    if (storey_at(hazard.at.y) != tunnel.storey) continue;
    // A hazard counts as a point, without its width.
    check_clear_of_covers(tunnel, {hazard.at.x, hazard.at.x}, hazard.type, source);
  }
}

}  // namespace grimbolt
