/*
 * Sets up a level in which enemies can be placed, provoked and watched while the hero is kept
 * alive. Standstill has the countdown's kind, and put_hero() removes everything of that kind, so
 * provoke() must spawn a new one after setting him down.
 */
#include "support/arena.h"

#include <algorithm>

#include "data/lanes.h"
#include "world/building/lamba.h"

namespace grimbolt {
namespace {

/// Stands in for the level-start countdown, which holds the hero still, and never ends.
struct Standstill final : Entity {
  Standstill() : Entity(kinds::baslangic) {}
};

}  // namespace

Arena::Arena(std::uint64_t seed, LevelId level, std::string_view layout) : TestGame(seed) {
  open_level(layout, level);
  if (layout.empty()) scene().spawn<Standstill>({});
}

// The kind must be one that spawns an Enemy, since the cast is not checked.
Enemy& Arena::place(Kind kind, int zone, double x) {
  const double y = placing_y(kind, storey_of_zone(zone), Lane::last_row / 2);
  return static_cast<Enemy&>(scene().spawn(kind, {x, y}, zone));
}

void Arena::provoke(int zone, double hero_x) {
  put_hero(storey_of_zone(zone), hero_x);
  scene().spawn<Standstill>({});
  degisken().savas(zone) = true;
}

void Arena::hang_lamp(int zone) { scene().spawn<Lamba>({}, zone); }

int Arena::endure(int steps) {
  int lost = 0;
  for (int done = 0; done < steps; ++done) {
    // Healing before each step keeps him from dying of the sum: three steps that cost 12 each give
    // 36.
    degisken().player_life = full_life;
    step();
    lost += full_life - degisken().player_life;
  }
  return lost;
}

std::vector<Arena::Arrival> Arena::arrivals(Kind kind, int steps) {
  std::vector<Arrival> seen;
  for (int done = 0; done < steps; ++done) {
    // Noted before the step, so that whatever is not among them afterwards is new. An entity that
    // comes and goes within one step is missed.
    std::vector<Ref<>> old;
    for (Entity& entity : scene().all(kind)) old.emplace_back(entity);
    endure(1);
    for (const Entity& entity : scene().all(kind)) {
      if (std::ranges::find(old, &entity, &Ref<>::get) != old.end()) continue;
      seen.push_back({.step = scene().now(),
                      .from = entity.position - entity.motion.velocity(),
                      .direction = entity.motion.direction()});
    }
  }
  return seen;
}

}  // namespace grimbolt
