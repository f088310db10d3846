#pragma once

#include "runtime/graphics/particles.h"

// The fourteen kinds of particle in a level.

namespace grimbolt {

extern const ParticleType pt_ates;       ///< A muzzle flash.
extern const ParticleType pt_yer;        ///< Sparks that fan upward,
extern const ParticleType pt_yer2;       ///< downward,
extern const ParticleType pt_yer3;       ///< to the left,
extern const ParticleType pt_yer4;       ///< and to the right.
extern const ParticleType pt_kemik;      ///< A skeleton's bones.
extern const ParticleType pt_mummy;      ///< A mummy's bandages.
extern const ParticleType pt_mummy_yak;  ///< Embers of a mummy's spell.
extern const ParticleType pt_boss;       ///< Stars at the boss's death.
extern const ParticleType pt_baz;        ///< A rocket's smoke.
extern const ParticleType pt_drone;      ///< Shards of a lamp or a drone.
extern const ParticleType pt_kor;        ///< The puff in which a trap or a tunnel cover goes.
extern const ParticleType pt_golem;      ///< Chips of a golem.
extern const ParticleType pt_dead;       ///< The puff at the hero's death.

/// How many sparks fly where a shot ends.
inline constexpr int impact_sparks = 11;

/// The sparks that fan out to that side.
inline const ParticleType& sparks_toward(Facing side) {
  return side == Facing::left ? pt_yer3 : pt_yer4;
}

}  // namespace grimbolt
