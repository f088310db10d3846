#pragma once

namespace grimbolt {

/// What one hit takes from the hero's bars.
struct Loss {
  int vest = 0;
  int helmet = 0;
  int life = 0;
};

/// What a blow, a blast or a thrown thing costs the hero, by the armour that he wears.
struct Harm {
  Loss vest_only;
  Loss both;
  Loss helmet_only;
  Loss neither;
};

/// What an enemy's bullet does to the hero, by where a roll of 1..100 makes it land.
struct HitValues {
  int kafai = 0;    ///< The largest roll that hits the head.
  int vucuti = 0;   ///< The largest roll that hits the body; every higher roll hits the legs.
  int kafah = 0;    ///< Life lost by a bare head.
  int vucuth = 0;   ///< Life lost by a bare body.
  int digerh = 0;   ///< Life lost by the legs.
  int kalkanh = 0;  ///< What the helmet or the vest loses in place of the life.
};

}  // namespace grimbolt
