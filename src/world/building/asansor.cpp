/*
 * Moves the lift car through a fixed chain of states and, separately, moves the hero by the state
 * that he finds it in. The car advances on its door frames, on its own height or on the hero's
 * published height, and asansor_ride only reads it. The two keep together because they climb at
 * the same speed, while the route gives each its own height to stop at. A change to a route or to
 * the speed therefore touches both halves.
 */
#include "world/building/asansor.h"

#include "world/building/scenery.h"
#include "world/hero/player_body.h"

namespace grimbolt {
namespace {

/// The frames at which the doors have opened or closed.
namespace doors {
constexpr int open_below = 16;
constexpr int hero_inside = 24;  ///< They are still open, and he has landed in the car.
constexpr int closed_below = 51;
constexpr int open_above = 72;
constexpr int closed_above = 86;
}  // namespace doors

/// How far past his first touch the hero walks into the car.
constexpr double entry_depth = 70;
// talk_y is compared for equality, so the car has to land on it exactly. At 1 a step, a car that
// starts on a whole number meets 500; at 3 it could step over it.
constexpr double climbing_speed = 1;
constexpr LeapStyle hop{.steps = 8, .height = 7};

constexpr int dying_below = 20;
constexpr int hurt_below = 40;

}  // namespace

constexpr Asansor::Route Asansor::first{
    .kind = Kind("asansor"),
    .from = Storey::bottom,
    .to = Storey::middle,
    .stop_y = 375,
    .boarding_y = 591,
    .alighting_y = 389,
    .talk_y = 500,
    .topics = {.dying = Topic::first_lift_dying,
               .hurt = Topic::first_lift_hurt,
               .well = Topic::first_lift_well},
};

constexpr Asansor::Route Asansor::second{
    .kind = Kind("asansor2"),
    .from = Storey::middle,
    .to = Storey::top,
    .stop_y = 172,
    .boarding_y = 390,
    .alighting_y = 188,
    .talk_y = 290,
    .topics = {.dying = Topic::second_lift_dying,
               .hurt = Topic::second_lift_hurt,
               .well = Topic::second_lift_well},
};

// Tests for overlap 70 further along the hero's way on the lower floor, so it turns true later
// than plain contact does.
bool Asansor::holds(const Entity& hero) const {
  return overlaps(hero, {forward(way_along(route.from)) * entry_depth, 0});
}

void Asansor::on_create() {
  set_sprite("spr_asansor"_sprite);
  animation.hold(0);
  depth = depths::lift;
  scene().spawn<Scenery>(position, kinds::lift_shaft, "spr_lift_shaft"_sprite, depths::tunnel);
  arka_ = scene().spawn<Scenery>(position, Kind("asansor_arka"), "spr_asansor_arka"_sprite,
                                 depths::lift_back);
}

void Asansor::on_step() {
  const int frame = animation.shown();
  // The frame is kept when the doors halt, so one run of frames serves the whole trip: it stops at
  // 16, goes on to 51, rests during the climb, then passes 72 and ends at 86.
  const auto become = [this](State next, bool doors_move) {
    acik = next;
    animation.speed = doors_move ? 1 : 0;
  };

  if (acik == State::waiting && hero_is_inside()) {
    play("snd_asansor_1"_sound);
    become(State::opening, true);
  } else if (acik == State::opening && frame == doors::open_below) {
    // The doors now wait for the hero: he hops to boarding_y when he sees this state, and his
    // published height lets them close.
    become(State::open, false);
  } else if (acik == State::open && degisken().playery == route.boarding_y) {
    become(State::closing, true);
  } else if (acik == State::closing && frame == doors::closed_below) {
    motion.set(climbing_speed, direction::up);
    become(State::rising, false);
  } else if (acik == State::rising && position.y <= route.stop_y) {
    play("snd_asansor_2"_sound);
    motion.set_speed(0);
    become(State::arrived, true);
  } else if (acik == State::arrived && frame == doors::open_above) {
    become(State::letting_out, true);
  } else if (acik == State::letting_out && frame == doors::closed_above) {
    become(State::done, false);
  }

  // Frames 24 to 71 include the whole climb, because the doors rest at 51 meanwhile.
  const bool encloses_hero = frame >= doors::hero_inside && frame < doors::open_above;
  depth = encloses_hero ? depths::lift_closing : depths::lift;
  // The car climbs through this height without stopping, so the remark falls in a single step.
  if (position.y == route.talk_y) say(topic());
}

bool Asansor::hero_is_inside() const {
  const Entity* hero = scene().first(kinds::player_body);
  return hero != nullptr && holds(*hero);
}

// A life of 19 gives the dying remark, 20 to 39 the hurt one, and 40 or more the well one.
Topic Asansor::topic() const {
  const int life = degisken().player_life;
  if (life < dying_below) return route.topics.dying;
  return life < hurt_below ? route.topics.hurt : route.topics.well;
}

// A lift that the scene lacks is left out, so callers need no null check.
std::vector<const Asansor*> lifts_of(const Scene& scene) {
  std::vector<const Asansor*> lifts;
  for (const Kind kind : {Asansor::first.kind, Asansor::second.kind}) {
    if (const auto* lift = scene.first<Asansor>(kind)) lifts.push_back(lift);
  }
  return lifts;
}

void asansor_ride(PlayerBody& hero) {
  const auto hop_to = [&](double y) { hero.leap_to({hero.position.x, y}, hop); };
  for (const Asansor* lift : lifts_of(hero.scene())) {
    if (!hero.overlaps(*lift)) continue;
    const Asansor::Route& route = lift->route;
    switch (lift->acik) {
      case Asansor::State::waiting:
      case Asansor::State::opening: break;
      case Asansor::State::open:
      case Asansor::State::closing: hop_to(route.boarding_y); break;
      case Asansor::State::rising:
        // Being hidden also keeps an electric floor trap from sparking under him, since OdaKor
        // asks for an opacity of 1.
        hero.opacity = 0;
        hero.motion.set(climbing_speed, direction::up);
        break;
      case Asansor::State::arrived:
        // The car has stopped, but he may still be below his own height. He keeps the speed set
        // while rising until he reaches it, 389 in the first lift, and only then halts and is
        // shown.
        if (hero.position.y > route.alighting_y) break;
        hero.motion.set_speed(0);
        hero.opacity = 1;
        break;
      case Asansor::State::letting_out: hop_to(walking_y[route.to]); break;
      case Asansor::State::done:
        hero.facing = way_along(route.to);
        hero.state = PlayerBody::State::walking;
        break;
    }
  }
}

}  // namespace grimbolt
