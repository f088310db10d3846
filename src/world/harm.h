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

}  // namespace grimbolt
