#pragma once

namespace grimbolt {

class PlayerBody;

/// One shot of the hero's weapon: its projectiles, its flash and its sound.
void fire_weapon(PlayerBody& hero);

}  // namespace grimbolt
