#pragma once

namespace grimbolt {

class Entity;

/// The stab test: whether an enemy, of any zone, shown or hidden, has come close enough for the
/// hero's knife.
bool enemy_in_reach(const Entity& hero);

/// Whether a stab that has begun goes on. A sheep starts one but does not keep it up.
bool stab_goes_on(const Entity& hero);

}  // namespace grimbolt
