#pragma once

#include "enemies/choices.h"
#include "runtime/core/name.h"
#include "runtime/graphics/particles.h"
#include "runtime/scene/animation.h"
#include "world/effects/splat.h"

// The words in which each kind of enemy says what hurts it. Shots and blasts carry no damage of
// their own: every amount in the game's fights is in the victim's table.

namespace grimbolt {

/// How soon something may happen again.
struct Repeat {
  int steps = 0;
  bool never = false;
};
inline constexpr Repeat every_step{};
inline constexpr Repeat once{.never = true};
constexpr Repeat every(int steps) { return {.steps = steps}; }

/// The part of a blast's animation in which it hurts.
using Moment = bool (*)(const Animation& blast);
template <int frame>
bool at_frame(const Animation& blast) {
  return blast.shown() == frame;
}
template <int frame>
bool from_frame(const Animation& blast) {
  return blast.shown() >= frame;
}
template <int frame>
bool past_frame(const Animation& blast) {
  return blast.frame > frame;
}

/// How far below the enemy a pick-up appears. On the top floor one above it may end up behind the
/// item buttons, so most are dropped lower there.
struct DropPlace {
  double dy = 0;
  double top_floor_dy = dy;
};

/// A point pick-up; grade 0 is none.
struct Drop {
  int grade = 0;
  DropPlace at;
};

/// What the player sees, hears and gains from a hit.
struct Signs {
  int splats = 0;
  Drop drop;
  SoundId sound;
};

/// What one source of harm does to a kind. With no `life` given, the kind is immune.
struct Hurt {
  Choices life;
  int boost = 0;  ///< Lost besides while the damage item is in use.
  Repeat repeat = every_step;
  Moment when = nullptr;
  double reach = 0;  ///< A mine's blast hurts across a gap this wide.
  Signs signs;       ///< Of every hit.
  struct {
    Repeat repeat = once;
    Signs signs;
  } at_times;  ///< Of a hurt that comes in every step, and would be too much of a show.
};

/// What the hero's bullets, pellets and sniper shots do to a kind. The damage is his weapon's, for
/// the place that a roll makes the shot land on; each hit drops one pick-up.
struct HitRule {
  struct {
    int head = 3;
    int body = 2;
    int legs = 1;
    int headshot = 3;  ///< Any hit while the headshot item is in use.
  } grades;
  DropPlace drop_at;
  int splats = 1;
  SoundId sound;

  bool bulletproof = false;
  bool sniper_proof = bulletproof;
  bool headshot_grade_is_fixed = false;   ///< The points item does not raise it.
  bool sniper_shots_graze = false;        ///< It bleeds all the while that one passes through.
  bool last_pellet_spares_dying = false;  ///< A third pellet finds no more points in it.
};

/// What one splat is: blood on the wall, or a particle for a kind that has no blood.
struct Bleeding {
  const Splat* blood = nullptr;
  const ParticleType* particles = nullptr;
};

/// The pick-up that a rocket's blast knocks out of any kind, on any floor.
inline constexpr Drop rocket_drop{.grade = 3, .at = {.dy = -65}};

/// A kind's table: how much it can take, and what each thing costs it.
struct Hurts {
  double life = 0;
  Bleeding bleeds;
  double mark_height = 0;  ///< Of a clock bomb's countdown above it; 0 if it cannot be marked.

  HitRule shots;
  Hurt stab;  ///< Its `repeat` is the knife's own.
  Hurt rocket;
  Hurt grenade;
  Hurt dynamite;
  Hurt clock_bomb;  ///< A mark that wears off lets this one repeat.
  Hurt mine;
  Hurt sheep;
  Hurt fire;
  Hurt trap;
};

}  // namespace grimbolt
